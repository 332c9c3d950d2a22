#include "runningprogram.h"

namespace zindle {

// The running image itself: the program's path may name another file by now
// (the program replaced or deleted while running), or none that a QString can
// spell (a folder whose name is no UTF-8).
QString runningProgramPath()
{
    return QStringLiteral("/proc/self/exe");
}

} // namespace zindle

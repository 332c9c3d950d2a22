// The file of the running program itself, for reading its own version.
#pragma once

#include <QString>

namespace zindle {

// A name under which the running program's file can be opened, even when the
// file has been moved or replaced since the program started, where the
// system allows that.
QString runningProgramPath();

} // namespace zindle

#include "rtfclipboardformat.h"

namespace zindle {

QString rtfClipboardFormat()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\"");
}

} // namespace zindle

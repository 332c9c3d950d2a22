/*
 * Names the RTF form by Windows' registered clipboard format name.
 */
#include "rtfclipboardformat.h"

namespace zindle {

QString rtfClipboardFormat()
{
    return QStringLiteral("Rich Text Format");
}

} // namespace zindle

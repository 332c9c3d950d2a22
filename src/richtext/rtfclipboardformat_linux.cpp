/*
 * Names the RTF form by its MIME type on Linux.
 */
#include "rtfclipboardformat.h"

namespace zindle {

QString rtfClipboardFormat()
{
    return QStringLiteral("text/rtf");
}

} // namespace zindle

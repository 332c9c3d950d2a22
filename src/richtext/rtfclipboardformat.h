// The name under which a copy offers its RTF form.
//
// X11 and Wayland programs ask for the MIME type text/rtf. Windows programs
// ask for the registered clipboard format "Rich Text Format", which Qt's
// Windows clipboard offers for a MIME type of the form
// application/x-qt-windows-mime;value="<format name>". (Qt names HTML and
// plain text for each system itself.)
#pragma once

#include <QString>

namespace zindle {

QString rtfClipboardFormat();

} // namespace zindle

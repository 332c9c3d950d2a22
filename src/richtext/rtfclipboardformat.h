// The name under which a copy offers its RTF form.
//
// X11 and Wayland programs ask for the MIME type text/rtf. Windows programs
// ask for the registered clipboard format "Rich Text Format". Qt's Windows
// clipboard registers a MIME type it has no converter for as a format of the
// very same name, so that name is the MIME type to offer; its
// application/x-qt-windows-mime;value="..." form is understood only when
// reading, and would be registered whole. (Qt names HTML and plain text for
// each system itself.)
#pragma once

#include <QString>

namespace zindle {

QString rtfClipboardFormat();

} // namespace zindle

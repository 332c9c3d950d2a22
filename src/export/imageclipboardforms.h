// The names under which Copy as Image offers its picture.
//
// X11 and Wayland programs ask for the MIME type image/png. Windows programs
// ask for the registered clipboard format "PNG" (Qt's Windows clipboard
// offers it for application/x-qt-windows-mime;value="PNG") or, the older
// ones, for a device-independent bitmap, which Qt makes from an image set
// with QMimeData::setImageData().
#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace zindle {

// The format that carries the PNG data.
QString pngClipboardFormat();

// Puts the picture into data under every name the system's programs look for.
void setImageForms(QMimeData &data, const QByteArray &png);

} // namespace zindle

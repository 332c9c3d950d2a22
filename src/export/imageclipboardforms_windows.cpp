#include "imageclipboardforms.h"

#include <QImage>
#include <QMimeData>

namespace zindle {

namespace {

// A bitmap holds every pixel uncompressed, four bytes each, and the
// clipboard copies it once more: a picture larger than this goes as PNG only.
constexpr qint64 kBitmapMaxPixels = 32 * 1024 * 1024;

} // namespace

QString pngClipboardFormat()
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"PNG\"");
}

void setImageForms(QMimeData &data, const QByteArray &png)
{
    data.setData(pngClipboardFormat(), png);
    QImage image;
    if (!image.loadFromData(png, "PNG")
        || qint64(image.width()) * image.height() > kBitmapMaxPixels)
        return;
    data.setImageData(image);
}

} // namespace zindle

#include "imageclipboardforms.h"

#include <QMimeData>

namespace zindle {

QString pngClipboardFormat()
{
    return QStringLiteral("image/png");
}

// setImageData() would offer every image format Qt can write, converted on
// request; the PNG alone is what is wanted.
void setImageForms(QMimeData &data, const QByteArray &png)
{
    data.setData(pngClipboardFormat(), png);
}

} // namespace zindle

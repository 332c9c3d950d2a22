#include "imageclipboard.h"

#include "documentexport.h"
#include "documentimage.h"

#include <QMimeData>

namespace zindle {

QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx)
{
    // setImageData() would offer every image format Qt can write, converted
    // on request; the PNG alone is what is wanted.
    auto *data = new QMimeData;
    data->setData(
        kImageClipboardFormat, pngBytes(selectionImage(selection, widthPx, kImagePixelRatio)));
    return data;
}

} // namespace zindle

#include "imageclipboard.h"

#include "documentexport.h"
#include "documentpng.h"
#include "laidoutdocument.h"

#include <QMimeData>
#include <QTextDocument>

namespace zindle {

QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx)
{
    // setImageData() would offer every image format Qt can write, converted
    // on request; the PNG alone is what is wanted.
    auto *data = new QMimeData;
    data->setData(kImageClipboardFormat,
        documentPng(*laidOutSelection(selection, widthPx), kImagePixelRatio));
    return data;
}

} // namespace zindle

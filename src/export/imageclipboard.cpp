#include "imageclipboard.h"

#include "documentexport.h"
#include "documentpng.h"
#include "laidoutdocument.h"

#include <QMimeData>
#include <QTextDocument>

namespace zindle {

QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx)
{
    auto *data = new QMimeData;
    setImageForms(*data, documentPng(*laidOutSelection(selection, widthPx), kImagePixelRatio));
    return data;
}

} // namespace zindle

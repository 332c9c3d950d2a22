// The editor's document as a picture.
#pragma once

#include <QImage>
#include <QtGlobal>

class QTextDocument;

namespace zindle {

// The document drawn as the editor draws it, wrapped at widthPx logical
// pixels, on white, at devicePixelRatio (2.0 for Copy as Image); the image's
// devicePixelRatio is set.
QImage documentImage(const QTextDocument &document, qreal widthPx, qreal devicePixelRatio);

} // namespace zindle

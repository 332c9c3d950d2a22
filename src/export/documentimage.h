// The editor's document as a picture.
#pragma once

#include <QImage>
#include <QtGlobal>

class QTextCursor;
class QTextDocument;

namespace zindle {

// The document drawn as the editor draws it, wrapped at widthPx logical
// pixels, on white, at devicePixelRatio (2.0 for Copy as Image); the image's
// devicePixelRatio is set.
QImage documentImage(const QTextDocument &document, qreal widthPx, qreal devicePixelRatio);

// The cursor's selection drawn the same way, as it looks in an editor whose
// text is widthPx wide.
QImage selectionImage(const QTextCursor &selection, qreal widthPx, qreal devicePixelRatio);

// The image as PNG data.
QByteArray pngBytes(const QImage &image);

} // namespace zindle

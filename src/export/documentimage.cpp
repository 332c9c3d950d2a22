/*
 * Paints a laid-out copy of the document into a white picture in memory.
 */
#include "documentimage.h"

#include "laidoutdocument.h"

#include <QPainter>
#include <QTextDocument>

namespace zindle {

QImage documentImage(const QTextDocument &document, qreal widthPx, qreal devicePixelRatio)
{
    const auto laidOut = laidOutCopy(document, widthPx);
    QImage image(devicePixelSize(*laidOut, devicePixelRatio), QImage::Format_RGB32);
    // Set before the painter opens, so it draws in logical pixels: at 2.0, a 300-wide layout fills
    // 600 device pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawOnWhite(*laidOut, painter, QRectF(QPointF(0, 0), laidOut->size()));
    return image;
}

} // namespace zindle

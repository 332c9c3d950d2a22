#include "documentimage.h"

#include "laidoutdocument.h"

#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace zindle {

QImage documentImage(const QTextDocument &document, qreal widthPx, qreal devicePixelRatio)
{
    const auto laidOut = laidOutCopy(document, widthPx);
    const QSizeF size = laidOut->size();
    QImage image(qMax(1, qCeil(size.width() * devicePixelRatio)),
        qMax(1, qCeil(size.height() * devicePixelRatio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawOnWhite(*laidOut, painter, QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace zindle

#include "documentimage.h"

#include "laidoutdocument.h"

#include <QBuffer>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace zindle {

namespace {

    QImage drawnOnWhite(const QTextDocument &laidOut, qreal devicePixelRatio)
    {
        const QSizeF size = laidOut.size();
        QImage image(qMax(1, qCeil(size.width() * devicePixelRatio)),
            qMax(1, qCeil(size.height() * devicePixelRatio)), QImage::Format_RGB32);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        drawOnWhite(laidOut, painter, QRectF(QPointF(0, 0), size));
        return image;
    }

} // namespace

QImage documentImage(const QTextDocument &document, qreal widthPx, qreal devicePixelRatio)
{
    return drawnOnWhite(*laidOutCopy(document, widthPx), devicePixelRatio);
}

QImage selectionImage(const QTextCursor &selection, qreal widthPx, qreal devicePixelRatio)
{
    return drawnOnWhite(*laidOutSelection(selection, widthPx), devicePixelRatio);
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace zindle

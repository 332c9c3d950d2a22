#include "documentsvg.h"

#include "laidoutdocument.h"
#include "screendpi.h"
#include "writtentext.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextDocument>
#include <cmath>

namespace zindle {

QByteArray documentSvg(const QTextDocument &document, qreal widthPx)
{
    return laidOutSvg(*laidOutCopy(document, widthPx));
}

QByteArray laidOutSvg(const QTextDocument &laidOut)
{
    const QSizeF size(std::ceil(laidOut.size().width()), std::ceil(laidOut.size().height()));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(layoutDpi());
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(QStringLiteral("Zindle"));

    QPainter painter(&generator);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    drawOnWhite(laidOut, painter, QRectF(QPointF(0, 0), size));
    painter.end();
    // The generator writes the drawn text as the document holds it, and XML
    // may not hold every character a text can: the SVG's text is written
    // text, as every other form's is.
    return writtenText(QString::fromUtf8(bytes)).toUtf8();
}

} // namespace zindle

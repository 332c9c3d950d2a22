#include "laidoutdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QtMath>

namespace zindle {

std::unique_ptr<QTextDocument> laidOutCopy(const QTextDocument &document, qreal widthPx)
{
    // clone() keeps the default font, the text options and the root frame's
    // margins, which decide where the lines break.
    std::unique_ptr<QTextDocument> copy(document.clone());
    wrapAt(*copy, widthPx);
    return copy;
}

std::unique_ptr<QTextDocument> laidOutSelection(const QTextCursor &selection, qreal widthPx)
{
    auto copy = selectionCopy(selection);
    wrapAt(*copy, widthPx);
    return copy;
}

std::unique_ptr<QTextDocument> selectionCopy(const QTextCursor &selection)
{
    const QTextDocument &source = *selection.document();
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(source.defaultFont());
    copy->setDefaultTextOption(source.defaultTextOption());
    copy->rootFrame()->setFrameFormat(source.rootFrame()->frameFormat());
    QTextCursor(copy.get()).insertFragment(selection.selection());
    return copy;
}

void wrapAt(QTextDocument &document, qreal widthPx)
{
    document.setTextWidth(widthPx);
    // The layout is lazy; asking for the size lays out the whole text now.
    document.size();
}

void drawOnWhite(const QTextDocument &document, QPainter &painter, const QRectF &area)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = area;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

QSize devicePixelSize(const QTextDocument &laidOut, qreal devicePixelRatio)
{
    const QSizeF size = laidOut.size();
    return QSize(qMax(1, qCeil(size.width() * devicePixelRatio)),
        qMax(1, qCeil(size.height() * devicePixelRatio)));
}

} // namespace zindle

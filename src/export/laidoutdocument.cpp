#include "laidoutdocument.h"

#include "documentsnapshot.h"
#include "linebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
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
    return TDocumentSnapshot::ofSelection(selection).toDocument();
}

namespace {

// A text layout forgets its items and glyphs once its lines are laid out,
// and finds them again each time it draws: the whole block, for every band
// or page drawn of a text that is one long block. Kept, they are found once.
void keepGlyphs(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

} // namespace

void wrapAt(QTextDocument &document, qreal widthPx, qreal pageHeight)
{
    wrapWordsOrAnywhere(document, 0, 0, document.characterCount(), TWrappedText::LaidOut);
    keepGlyphs(document);
    // A height of -1 makes one page as tall as the text, as setTextWidth() does.
    document.setPageSize(QSizeF(widthPx, pageHeight));
    // The layout is lazy; asking for the size lays out the whole text now.
    document.size();
}

void drawOnWhite(const QTextDocument &document, QPainter &painter, const QRectF &area, qreal reach)
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = area.adjusted(0, -reach, 0, reach);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

qreal tallestLine(const QTextDocument &laidOut)
{
    qreal tallest = 0;
    for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            tallest = qMax(tallest, layout->lineAt(i).height());
    }
    return tallest;
}

QSize devicePixelSize(const QTextDocument &laidOut, qreal devicePixelRatio)
{
    const QSizeF size = laidOut.size();
    return QSize(qMax(1, qCeil(size.width() * devicePixelRatio)),
        qMax(1, qCeil(size.height() * devicePixelRatio)));
}

} // namespace zindle

// A copy of a document laid out for drawing at a given width, apart from
// the editor's own document (whose layout follows the editor's viewport).
#pragma once

#include <QSize>
#include <QtGlobal>
#include <memory>

class QPainter;
class QRectF;
class QTextCursor;
class QTextDocument;

namespace zindle {

// The document's text, default font and margins, wrapped at widthPx logical
// pixels (the margins included, as the editor wraps at its viewport width).
std::unique_ptr<QTextDocument> laidOutCopy(const QTextDocument &document, qreal widthPx);

// Lays out the whole document at widthPx now, as laidOutCopy() does, on
// pages pageHeight tall if that is given. The layout keeps the glyphs it
// found, so that drawing it a band or a page at a time does not find them
// again each time (the memory of the glyphs of the whole text).
void wrapAt(QTextDocument &document, qreal widthPx, qreal pageHeight = -1);

// The selected part of the cursor's document, with that document's default
// font and margins, wrapped at widthPx.
std::unique_ptr<QTextDocument> laidOutSelection(const QTextCursor &selection, qreal widthPx);

// The same, not laid out yet.
std::unique_ptr<QTextDocument> selectionCopy(const QTextCursor &selection);

// Draws the part of the document inside area (document coordinates) with
// area's top left corner at the painter's origin, for a white page: text
// without a colour of its own is black, whatever the desktop's colours are.
// The layout draws only the lines whose boxes meet the area, while a glyph
// may reach past its line's box (a large letter's accent or tail): lines
// within reach above and below the area are drawn too, cut at its edges, so
// that a picture drawn a band at a time is the picture drawn at once.
void drawOnWhite(
    const QTextDocument &document, QPainter &painter, const QRectF &area, qreal reach = 0);

// The height of the tallest line of a laid-out document: how far beyond
// its line's box a glyph may reach, at most.
qreal tallestLine(const QTextDocument &laidOut);

// The size in device pixels of a picture of a laid-out document, at least
// one pixel each way.
QSize devicePixelSize(const QTextDocument &laidOut, qreal devicePixelRatio);

} // namespace zindle

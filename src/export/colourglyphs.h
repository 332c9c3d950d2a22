// Glyphs of colour bitmap faces (a colour emoji face, for instance) as
// pictures, for paint devices that carry text as outlines only.
#pragma once

#include <QtGlobal>

class QPainter;
class QRectF;
class QTextDocument;

namespace zindle {

// Draws every glyph of the laid-out document inside area (document
// coordinates) that comes from a colour bitmap face as a picture at
// devicePixelRatio, placed where the text layout puts it, with area's top
// left corner at the painter's origin. A PDF keeps a glyph as an outline
// taken from its face, and a bitmap face has none: without this such a
// glyph leaves a blank where the editor and the PNG show it.
void drawColourGlyphsAsPictures(
    const QTextDocument &laidOut, QPainter &painter, const QRectF &area, qreal devicePixelRatio);

} // namespace zindle

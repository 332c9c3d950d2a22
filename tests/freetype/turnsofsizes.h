// Documents whose characters take turns between faces and between sizes
// over and under the size at which Qt draws outlines, drawn as the picture
// exports draw them.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace zindle::test {

// Printed by its name where the test includes rownames.h.
struct TFacesRow
{
    const char *name;
    QStringList families;
    QString word;
};

// DejaVu's three faces, hinted TrueType.
TFacesRow hintedTrueTypeFaces();

// The row's word six times, its characters taking turns between the row's
// faces and between sizes, drawn at twice the screen's density.
QImage drawnTurns(const TFacesRow &row);

// The same on a thread of its own: Qt keeps its font engines and FreeType
// faces per thread, so that such a drawing starts with no face loaded and no
// glyph cached, and two drawings load the same glyphs in the same order.
QImage drawnTurnsOnAThreadOfItsOwn(const TFacesRow &row);

} // namespace zindle::test

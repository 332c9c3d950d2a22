// Qt draws a glyph taller than 64 device pixels as an outline, and before
// each such glyph it asks FreeType to set the face to its design size, even
// when the face is at that size already. FreeType's TrueType driver answers
// every size request, a repeated one too, by running the font's set-up
// program (its "prep" table) again before the next glyph: some 25 µs for a
// DejaVu face, and 40 % of the time a long picture took to draw.
//
// This unit stands in for FreeType's FT_Set_Char_Size in the whole program
// and lets a request through only when it would change the face's size. The
// glyphs are the same: FreeType restores a font's control values and storage
// after every glyph, so that a glyph's outline at a size depends only on
// what the set-up program left, as it does whenever FreeType loads several
// glyphs at one size.
//
// That holds from FreeType 2.12 on, and only as long as Qt asks again for a
// size the face already has. It is a stopgap: below that FreeType (checked
// when the program starts) or with ZINDLE_FREETYPE_EVERY_SIZE set to any
// value, every request goes through to FreeType. docs/ holds the change to
// Qt that would make it unnecessary.
#pragma once

#include <QtGlobal>

namespace zindle {

// Set to any non-empty value, every size request goes through to FreeType.
inline constexpr char kEverySizeRequestVariable[] = "ZINDLE_FREETYPE_EVERY_SIZE";

// Whether repeated requests may be skipped in this process at all: the
// FreeType it runs with restores control values after each glyph, and the
// variable above is not set.
bool repeatedSizeRequestsSkippable();

// Whether a repeated size request is skipped (the default) or passed on to
// FreeType; tests compare the two.
void setRepeatedSizeRequestsSkipped(bool skipped);

// How many size requests were skipped so far, over all threads.
qint64 skippedSizeRequests();

} // namespace zindle

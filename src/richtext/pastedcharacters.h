// The characters a paste may bring, shared by its plain and rich forms.
#pragma once

#include "pastedtext.h"

#include <QString>
#include <QStringView>
#include <vector>

namespace zindle {

// Whether a character is a mark the document reads as an object or a frame
// rather than as text: U+FFFC (a picture's place) and Qt's frame marks
// U+FDD0 and U+FDD1. A NUL counts too: no text holds one.
bool isObjectMark(QChar c);

// Appends the text to out without its object marks, up to
// kMaxPastedCharacters in all and never splitting a surrogate pair. False
// when something had to be left out for the bound.
bool appendPastedCharacters(QString &out, QStringView text);

// Leaves out of text the code points of each character past
// kMaxCharacterCodePoints, and shortens the runs that cover it to match
// (dropping a run left empty), so that no character of the text is longer
// than the bound: what is kept of a character is cut where it does not join
// the character after it (a kept part ending in a zero-width joiner, a
// prepended mark or a Hangul leading consonant would). True when something
// was left out.
bool boundCharacterLengths(QString &text, std::vector<TPastedRun> &runs);

} // namespace zindle

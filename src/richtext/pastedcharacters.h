// The characters a paste may bring, shared by its plain and rich forms.
#pragma once

#include "pastedtext.h"

#include <QString>
#include <QStringView>

namespace zindle {

// Whether a character is a mark the document reads as an object or a frame
// rather than as text: U+FFFC (a picture's place) and Qt's frame marks
// U+FDD0 and U+FDD1. A NUL counts too: no text holds one.
bool isObjectMark(QChar c);

// Appends the text to out without its object marks and without combining
// marks past kMaxMarksInARow in a row (counting those that out ends with),
// up to kMaxPastedCharacters in all and never splitting a surrogate pair.
TLeftOut appendPastedCharacters(QString &out, QStringView text);

} // namespace zindle

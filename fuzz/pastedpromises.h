// The promises a paste makes whatever was pasted (pastedtext.h): checked
// alike for the HTML and the plain text a paste reads.
#pragma once

#include "pastedtext.h"

#include <QString>

namespace zindle::fuzz {

// The text: at most kMaxPastedCharacters, no object mark, no character of
// more than kMaxCharacterCodePoints code points, no surrogate parted from
// its pair.
void requirePastedTextPromises(const QString &text);

// The runs cover the text from its start, in order, each at least one
// character long, and each size is either none (0) or one the size boxes
// take.
void requirePastedRunPromises(const TPastedText &pasted);

} // namespace zindle::fuzz

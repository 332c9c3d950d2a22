// The reading of a size box used by the spin steps: it never fails.
#pragma once

#include <QString>

namespace zindle {

// text's value when strToInt accepts it; otherwise the number formed by the
// digits read before the first character that does not fit, without a sign
// ("12x" and "-12x" give 12, " 7 " gives 7), or 0 when no digit was read
// (the empty text, a lone minus sign).
int lenientStrToInt(const QString &text);

} // namespace zindle

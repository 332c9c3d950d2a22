// Reading a would-be text of a numeric box as a decimal number.
#pragma once

#include <QString>
#include <optional>

namespace zindle {

struct TDecimalNumber
{
    // The value rounded to a 32-bit float.
    float value = 0;
};

// Blanks (U+0020) at the start, an optional sign followed by at least one more
// character, then digits, optionally a full stop and digits, optionally an
// exponent (E or e, an optional sign and one or more digits), and nothing
// else. "." and "-." read as 0. Empty when text is no number or its value lies
// beyond the range of a 32-bit float.
std::optional<TDecimalNumber> readDecimalNumber(const QString &text);

} // namespace zindle

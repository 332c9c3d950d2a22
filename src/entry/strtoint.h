// The whole-number readings of a number held as text: the strict one shared
// by every reader (the size boxes, the settings file, the Update command,
// zindle-style's options) and the lenient one of the size boxes' spin steps.
//
// Accepted by the strict reading: blanks (U+0020) at the start, an optional
// "+" or "-", then one or more decimal digits, or "$" followed by one or more
// hexadecimal digits; nothing after the digits, not even a blank. The value,
// sign applied, must lie within the signed 32-bit range.
#pragma once

#include <QString>

namespace zindle {

// Reads text as a whole number; throws EConvertError with the message
// "'<text>' is not a valid integer value" when text is no whole number.
int strToInt(const QString &text);

// The same rules without the error: true and value set when text is a whole
// number, false and value untouched otherwise.
bool tryStrToInt(const QString &text, int &value);

// The message of the conversion error for text.
QString invalidIntegerMessage(const QString &text);

// The reading of the spin steps, which never fails: text's value when
// strToInt accepts it; otherwise the number formed by the digits read before
// the first character that does not fit, without a sign ("12x" and "-12x"
// give 12, " 7 " gives 7; a digit that would carry the value beyond the
// 32-bit range does not fit), or 0 when no digit was read (the empty text, a
// lone minus sign).
int lenientStrToInt(const QString &text);

} // namespace zindle

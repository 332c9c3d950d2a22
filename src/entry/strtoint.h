// The one whole-number conversion shared by every reader of a number held as
// text (the size boxes, the settings file, the Update command).
//
// Accepted: blanks (U+0020) at the start, an optional "+" or "-", then one or
// more decimal digits, or "$" followed by one or more hexadecimal digits;
// nothing after the digits, not even a blank. The value, sign applied, must lie
// within the signed 32-bit range.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zindle {

// Reads text as a whole number; throws EConvertError with the message
// "'<text>' is not a valid integer value" when text is no whole number.
int strToInt(const QString &text);

// The same rules without the error: true and value set when text is a whole
// number, false and value untouched otherwise.
bool tryStrToInt(const QString &text, int &value);

// The message of the conversion error for text.
QString invalidIntegerMessage(const QString &text);

} // namespace zindle

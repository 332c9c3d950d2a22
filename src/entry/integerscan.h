// The scanner behind the strict and the lenient whole-number readings.
#pragma once

#include <QString>

namespace zindle {

struct TIntegerScan
{
    // True when the whole text is a whole number within the signed 32-bit range.
    bool complete = false;
    // The value with its sign when complete; otherwise the unsigned value of
    // the digits read before the first character that does not fit (0 when
    // no digit was read). A digit that would carry the value beyond the
    // 32-bit range is such a character.
    int value = 0;
};

TIntegerScan scanInteger(const QString &text);

} // namespace zindle

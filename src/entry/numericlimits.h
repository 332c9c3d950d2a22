// The limits a numeric edit box applies to typed characters.
#pragma once

#include <QtGlobal>

namespace zindle {

struct TNumericLimits
{
    // Most characters allowed after the decimal point; 0 allows no point.
    quint8 Decimals = 0;
    // Lower bound, inclusive; applied while typing only when it is below 0,
    // so that a user can type 12 against a minimum of 5 by way of 1.
    float MinValue = 0;
    // Upper bound, inclusive.
    float MaxValue = 0;
    // Most characters in the whole text; 0 means no limit. A typed minus
    // sign is exempt.
    quint8 MaxLength = 0;
};

} // namespace zindle

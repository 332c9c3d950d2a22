// The rules of the size boxes, as functions of the boxes' texts and the mode.
//
// Two boxes hold whole numbers of points as text: the size (or, in random-size
// mode, the largest size) and the smallest size. A spin step reads its own box
// leniently and never fails; every other value is read with the strict
// strToInt, so a rule that meets a box which holds no whole number throws
// EConvertError and stops at that point: the rules that correct the
// boxes work on a TSizeTexts in place, so that a change made before the
// failing reading is kept, as the window must show it.
#pragma once

#include "numericlimits.h"

#include <QString>

namespace zindle {

enum class TSizeMode { SameSize, RandomSizes };
enum class TSizeBox { FontSize, MinFont };

struct TSizeTexts
{
    QString fontSize; // the size, or the largest size
    QString minFont; // the smallest size
};

inline constexpr int kSmallestSize = 5;
inline constexpr int kLargestSize = 100;

// Whether points lies within the sizes the rules keep the boxes to, from
// kSmallestSize to kLargestSize. The window lets a box stray from them for
// a moment (while typing, or with a value from the settings file); whatever
// takes sizes from elsewhere (zindle-style's options) keeps to them.
bool isRuledSize(qint64 points);

// The limits of a key typed into box. In random-size mode the other box is
// read (and may throw).
TNumericLimits sizeKeyLimits(TSizeMode mode, TSizeBox box, const TSizeTexts &texts);

// The characters of value written as a whole decimal number, a minus sign
// included.
quint8 decimalWidth(int value);

// The limit of a spin step on the spin button of box. In random-size mode the
// up step of the minimum and the down step of the maximum read the other box
// (and may throw).
int spinLimit(TSizeMode mode, TSizeBox box, bool up, const TSizeTexts &texts);

// The box's text after one spin step: the lenient value moved by one and held
// at limit on the side of the step only.
QString steppedSize(const QString &text, bool up, int limit);

// The corrections made when the focus leaves box; nothing in same-size mode.
void applyExitRule(TSizeMode mode, TSizeBox box, TSizeTexts &texts);

// The correction made when random-size mode is entered: the minimum is no
// larger than the maximum.
void applyRandomModeCorrection(TSizeTexts &texts);

} // namespace zindle

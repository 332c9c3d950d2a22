/*
 * Derives the key limits, spin results and corrections of the two size boxes from their texts,
 * which are read anew on each call. In random-size mode one box can bound the other; otherwise the
 * fixed range from kSmallestSize to kLargestSize applies. spinLimit() supplies the kind of bound
 * that steppedSize() holds a step to.
 */
#include "sizerules.h"

#include "strtoint.h"

#include <cstdint>

namespace zindle {

TNumericLimits sizeKeyLimits(TSizeMode mode, TSizeBox box, const TSizeTexts &texts)
{
    int minValue = kSmallestSize;
    int maxValue = kLargestSize;
    if (mode == TSizeMode::RandomSizes) {
        if (box == TSizeBox::FontSize)
            minValue = strToInt(texts.minFont);
        else
            maxValue = strToInt(texts.fontSize);
    }
    TNumericLimits limits;
    limits.Decimals = 0;
    limits.MinValue = static_cast<float>(minValue);
    limits.MaxValue = static_cast<float>(maxValue);
    // The width follows the upper bound in force: 100 allows three characters, a largest size of
    // 24 allows two.
    limits.MaxLength = decimalWidth(maxValue);
    return limits;
}

bool isRuledSize(qint64 points)
{
    return points >= kSmallestSize && points <= kLargestSize;
}

quint8 decimalWidth(int value)
{
    // An int takes at most 11 characters, as in -2147483648, so the cast loses nothing.
    return static_cast<quint8>(QString::number(value).size());
}

int spinLimit(TSizeMode mode, TSizeBox box, bool up, const TSizeTexts &texts)
{
    if (mode == TSizeMode::RandomSizes) {
        if (box == TSizeBox::FontSize && !up)
            return strToInt(texts.minFont);
        if (box == TSizeBox::MinFont && up)
            return strToInt(texts.fontSize);
    }
    return up ? kLargestSize : kSmallestSize;
}

QString steppedSize(const QString &text, bool up, int limit)
{
    // 64 bits, so that a step from the end of the 32-bit range cannot wrap.
    std::int64_t n = lenientStrToInt(text);
    // With "200" in the box, a step up against 100 gives 100, while a step down against 5 gives
    // 199.
    if (up) {
        n = n + 1;
        if (n > limit)
            n = limit;
    } else {
        n = n - 1;
        if (n < limit)
            n = limit;
    }
    return QString::number(n);
}

void applyExitRule(TSizeMode mode, TSizeBox box, TSizeTexts &texts)
{
    if (mode != TSizeMode::RandomSizes)
        return;
    if (box == TSizeBox::FontSize) {
        // Both boxes are read before either changes, so a failed reading here leaves the texts as
        // they were.
        const int maximum = strToInt(texts.fontSize);
        const int minimum = strToInt(texts.minFont);
        // The box being left gives way: a largest size of 8 against a smallest of 12 becomes 12.
        if (minimum > maximum)
            texts.fontSize = texts.minFont;
        return;
    }
    int minimum = strToInt(texts.minFont);
    if (minimum < kSmallestSize) {
        texts.minFont = QString::number(kSmallestSize);
        // Keeps the number in step with the corrected text for the comparison below.
        minimum = kSmallestSize;
    }
    const int maximum = strToInt(texts.fontSize);
    if (maximum < minimum)
        texts.minFont = texts.fontSize;
}

void applyRandomModeCorrection(TSizeTexts &texts)
{
    const int minimum = strToInt(texts.minFont);
    const int maximum = strToInt(texts.fontSize);
    // Here the largest size stands: 30 and 20 become 20 and 20. The text itself is copied, not a
    // number written afresh.
    if (minimum > maximum)
        texts.minFont = texts.fontSize;
}

} // namespace zindle

#include "sizerules.h"

#include "lenientstrtoint.h"
#include "strtoint.h"

#include <cstdint>

TNumericLimits SizeKeyLimits(TSizeMode mode, TSizeBox box, const TSizeTexts &texts)
{
    int minValue = kSmallestSize;
    int maxValue = kLargestSize;
    if (mode == TSizeMode::RandomSizes) {
        if (box == TSizeBox::FontSize)
            minValue = StrToInt(texts.minFont);
        else
            maxValue = StrToInt(texts.fontSize);
    }
    TNumericLimits limits;
    limits.Decimals = 0;
    limits.MinValue = static_cast<float>(minValue);
    limits.MaxValue = static_cast<float>(maxValue);
    limits.MaxLength = DecimalWidth(maxValue);
    return limits;
}

quint8 DecimalWidth(int value)
{
    return static_cast<quint8>(QString::number(value).size());
}

int SpinLimit(TSizeMode mode, TSizeBox box, bool up, const TSizeTexts &texts)
{
    if (mode == TSizeMode::RandomSizes) {
        if (box == TSizeBox::FontSize && !up)
            return StrToInt(texts.minFont);
        if (box == TSizeBox::MinFont && up)
            return StrToInt(texts.fontSize);
    }
    return up ? kLargestSize : kSmallestSize;
}

QString SteppedSize(const QString &text, bool up, int limit)
{
    // 64 bits, so that a step from the end of the 32-bit range cannot wrap.
    std::int64_t n = LenientStrToInt(text);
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

void ApplyExitRule(TSizeMode mode, TSizeBox box, TSizeTexts &texts)
{
    if (mode != TSizeMode::RandomSizes)
        return;
    if (box == TSizeBox::FontSize) {
        const int maximum = StrToInt(texts.fontSize);
        const int minimum = StrToInt(texts.minFont);
        if (minimum > maximum)
            texts.fontSize = texts.minFont;
        return;
    }
    int minimum = StrToInt(texts.minFont);
    if (minimum < kSmallestSize) {
        texts.minFont = QString::number(kSmallestSize);
        minimum = kSmallestSize;
    }
    const int maximum = StrToInt(texts.fontSize);
    if (maximum < minimum)
        texts.minFont = texts.fontSize;
}

void ApplyRandomModeCorrection(TSizeTexts &texts)
{
    const int minimum = StrToInt(texts.minFont);
    const int maximum = StrToInt(texts.fontSize);
    if (minimum > maximum)
        texts.minFont = texts.fontSize;
}

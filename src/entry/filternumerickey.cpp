/*
 * Judges a typed character in two stages. Control keys and characters outside the judged set are
 * settled from the key alone; for the rest, the text the box would hold is built and tested
 * against the limits. Nothing is kept between calls.
 */
#include "filternumerickey.h"

#include "decimalnumber.h"
#include "keycodes.h"

namespace zindle {

namespace {

constexpr qsizetype kTailLength = 10;

bool isJudged(quint8 key)
{
    return key == ',' || key == '-' || key == '.' || (key >= '0' && key <= '9');
}

// The seven refusals; all have the same effect, so their order is free.
bool isRefused(const QString &t, quint8 key, const TNumericLimits &limits)
{
    // A minus sign alone is not yet a number but has to pass as the first step towards -5; it
    // counts as 0 in the comparisons below.
    const bool loneMinus = t == u"-";
    const std::optional<TDecimalNumber> number = readDecimalNumber(t);
    if (!number && !loneMinus)
        return true;
    const float v = loneMinus ? 0.0f : number->value;
    if (limits.MaxLength != 0 && t.size() > limits.MaxLength && key != '-')
        return true;
    // In "1.25" point is 2, so 4 - 2 = 2 characters follow the full stop.
    const qsizetype point = t.indexOf(u'.') + 1; // 1-based; 0 when none
    if (limits.Decimals != 0 && point != 0 && t.size() - point > limits.Decimals)
        return true;
    if (limits.Decimals == 0 && key == '.')
        return true;
    if (v > limits.MaxValue)
        return true;
    if (key == '-' && limits.MinValue >= 0)
        return true;
    if (limits.MinValue < 0 && v < limits.MinValue)
        return true;
    return false;
}

} // namespace

QString wouldBeText(const QString &text, qsizetype selStart, qsizetype selLength, QChar key)
{
    // Both ends are clamped, so a selection reaching past the text is cut to it and a negative
    // length selects nothing.
    const qsizetype start = qBound<qsizetype>(0, selStart, text.size());
    const qsizetype after = qBound<qsizetype>(start, start + selLength, text.size());
    return text.left(start) + key + text.mid(after, kTailLength);
}

TKeyVerdict FilterNumericKey(const QString &text, qsizetype selStart, qsizetype selLength,
    quint8 key, const TNumericLimits &limits)
{
    // Has to precede isJudged(), which does not list Backspace and would have it refused.
    if (key == kKeyBackspace)
        return TKeyVerdict::Pass;
    if (key == kKeyCtrlEnter || key == kKeyEnter)
        return TKeyVerdict::Drop;
    if (!isJudged(key))
        return TKeyVerdict::Refuse;
    const QString t = wouldBeText(text, selStart, selLength, QChar(char16_t(key)));
    return isRefused(t, key, limits) ? TKeyVerdict::Refuse : TKeyVerdict::Pass;
}

} // namespace zindle

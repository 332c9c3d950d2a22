/*
 * Looks for the first unit that needs changing and hands back the given string when there is none.
 * Otherwise it copies the clean start and decides unit by unit from there. The search and the
 * copying loop apply the same three tests, so a new rule has to go into both.
 */
#include "writtentext.h"

namespace zindle {

namespace {

bool isLeftOut(char16_t unit)
{
    return unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r';
}

bool isNonCharacter(char16_t unit)
{
    return unit == 0xFFFE || unit == 0xFFFF;
}

// Whether the unit at i is a surrogate without its partner.
bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const QChar c = text[i];
    if (c.isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    if (c.isLowSurrogate())
        return i == 0 || !text[i - 1].isHighSurrogate();
    return false;
}

bool needsChanging(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return isLeftOut(unit) || isNonCharacter(unit) || isLoneSurrogate(text, i);
}

} // namespace

QString writtenText(const QString &given)
{
    // Almost every text is written as it is, and so shared, not copied.
    const QStringView text(given);
    qsizetype first = 0;
    while (first < text.size() && !needsChanging(text, first))
        ++first;
    if (first == text.size())
        return given;
    QString written;
    written.reserve(text.size());
    written.append(text.first(first));
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (isLeftOut(unit))
            continue;
        // Partners are looked up in the given text, not in the result: D83D 0001 DE00 loses its
        // control character, yet both halves become U+FFFD.
        if (isNonCharacter(unit) || isLoneSurrogate(text, i))
            written.append(QChar::ReplacementCharacter);
        else
            written.append(text[i]);
    }
    return written;
}

} // namespace zindle

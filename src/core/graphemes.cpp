#include "graphemes.h"

#include <QTextBoundaryFinder>

std::vector<qsizetype> GraphemeStarts(const QString &text)
{
    std::vector<qsizetype> starts;
    if (text.isEmpty()) {
        starts.push_back(0);
        return starts;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Offset 0 is a boundary; each toNextBoundary() then reaches the next
    // one, the last being text.size().
    qsizetype at = 0;
    while (at >= 0) {
        starts.push_back(at);
        at = finder.toNextBoundary();
    }
    return starts;
}

qsizetype CountGraphemes(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

bool DrawsWithoutShaping(QStringView character)
{
    if (character.isEmpty())
        return false;
    const char32_t code = character.front().isHighSurrogate() && character.size() == 2
        ? QChar::surrogateToUcs4(character[0], character[1])
        : character.front().unicode();
    if (character.size() != QChar::requiresSurrogates(code) + 1)
        return false;
    switch (QChar::script(code)) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Armenian:
    case QChar::Script_Georgian:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return true;
    default:
        return false;
    }
}

#include "quotedtext.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

bool breaksTheLine(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

QString escaped(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
        return u"\\n"_s;
    case u'\r':
        return u"\\r"_s;
    case u'\t':
        return u"\\t"_s;
    default:
        return u"\\u"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    }
}

// One character as a reader sees it, and how many places it takes on the
// line: one, or the length of its escapes.
struct TShownCharacter
{
    QString text;
    qsizetype width = 1;
};

QList<TShownCharacter> shownCharacters(const QString &text)
{
    QList<TShownCharacter> characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        // CR LF is one character to the finder: each of its parts gets its
        // escape.
        TShownCharacter character;
        for (const QChar c : QStringView(text).sliced(start, end - start)) {
            if (breaksTheLine(c))
                character.text += escaped(c);
            else
                character.text += c;
        }
        if (character.text.startsWith(u'\\'))
            character.width = character.text.size();
        characters.append(character);
        start = end;
    }
    return characters;
}

qsizetype widthOf(const QList<TShownCharacter> &characters)
{
    qsizetype width = 0;
    for (const TShownCharacter &character : characters)
        width += character.width;
    return width;
}

// As many of characters, from the front or from the back, as fit in width.
QString fitting(const QList<TShownCharacter> &characters, qsizetype width, bool fromFront)
{
    QString text;
    qsizetype used = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const TShownCharacter &character = characters.at(fromFront ? i : characters.size() - 1 - i);
        if (used + character.width > width)
            break;
        used += character.width;
        text = fromFront ? text + character.text : character.text + text;
    }
    return text;
}

} // namespace

QString shownText(const QString &text)
{
    const QList<TShownCharacter> characters = shownCharacters(text);
    QString whole;
    if (widthOf(characters) <= kShownTextLength) {
        for (const TShownCharacter &character : characters)
            whole += character.text;
        return whole;
    }
    // The end of a path (the file's name) tells the most after its start.
    const qsizetype tail = (kShownTextLength - 1) / 2;
    const qsizetype head = kShownTextLength - 1 - tail;
    return fitting(characters, head, true) + u'…' + fitting(characters, tail, false);
}

QString quotedText(const QString &text)
{
    return u'"' + shownText(text) + u'"';
}

} // namespace zindle

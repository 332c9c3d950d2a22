#include "linebreaks.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>

namespace zindle {

namespace {

bool isLetterOrDigit(QChar c)
{
    return c.isLetterOrNumber();
}

// A space or a tab between two letters or digits: a line may always break
// after it. Finding one is far cheaper than Unicode's line breaking rules.
bool isBlankBetweenWords(QStringView text, qsizetype i)
{
    return (text[i] == u' ' || text[i] == u'\t') && isLetterOrDigit(text[i - 1])
        && isLetterOrDigit(text[i + 1]);
}

bool hasBlankBetweenWords(QStringView text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (isBlankBetweenWords(text, i))
            return true;
    }
    return false;
}

bool hasLineBreakOpportunity(const QString &text)
{
    // A line of one character breaks nowhere.
    if (text.size() < 2)
        return false;
    if (hasBlankBetweenWords(text))
        return true;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    const qsizetype next = breaks.toNextBoundary();
    return next > 0 && next < text.size();
}

// Whether text runs for more than kLongWordCharacters between two places
// where Unicode's rules let a line break.
bool hasLongUnbrokenRun(QStringView text)
{
    if (text.size() <= kLongWordCharacters)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text.data(), text.size());
    qsizetype last = 0;
    for (qsizetype next = breaks.toNextBoundary(); next >= 0; next = breaks.toNextBoundary()) {
        if (next - last > kLongWordCharacters)
            return true;
        last = next;
    }
    return false;
}

// Whether a paragraph's text holds a word longer than kLongWordCharacters.
// Only a stretch between two blanks between words can: Unicode's rules,
// which cost far more than finding the blanks, read those stretches alone.
bool hasLongWord(const QString &text)
{
    if (text.size() <= kLongWordCharacters)
        return false;
    qsizetype from = 0;
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (!isBlankBetweenWords(text, i))
            continue;
        if (hasLongUnbrokenRun(QStringView(text).sliced(from, i - from)))
            return true;
        from = i + 1;
    }
    return hasLongUnbrokenRun(QStringView(text).sliced(from));
}

// The paragraphs from the one holding position from to the one holding
// position to.
template<typename Test>
bool anyParagraph(const QTextDocument &document, int from, int to, Test test)
{
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        if (test(block))
            return true;
        if (block == last)
            break;
    }
    return false;
}

template<typename Test> bool anyParagraph(const QTextDocument &document, Test test)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (test(block))
            return true;
    }
    return false;
}

bool isLongParagraph(const QTextBlock &block)
{
    return block.length() > kLongWordCharacters;
}

// A paragraph's length is known without its text, so it is asked first.
bool holdsLongWord(const QTextBlock &block)
{
    return isLongParagraph(block) && hasLongWord(block.text());
}

bool hasLongWord(const QTextDocument &document, int from, int to)
{
    return anyParagraph(document, from, to, holdsLongWord);
}

void setWrapMode(QTextDocument &document, QTextOption::WrapMode mode)
{
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(mode);
    document.setDefaultTextOption(option);
}

} // namespace

bool hasLongParagraph(const QTextDocument &document)
{
    return anyParagraph(document, isLongParagraph);
}

namespace {

// Whether a line of the document may break somewhere other than between
// grapheme clusters: at a space, after a hyphen, between CJK characters and
// so on.
bool hasLineBreakOpportunity(const QTextDocument &document)
{
    return anyParagraph(
        document, [](const QTextBlock &block) { return hasLineBreakOpportunity(block.text()); });
}

// Whether a paragraph of the document holds a word longer than
// kLongWordCharacters: a stretch of text in which no line may break but
// between grapheme clusters.
bool hasLongWord(const QTextDocument &document)
{
    return anyParagraph(document, holdsLongWord);
}

void wrapEdited(QTextDocument &document, int position, int charsRemoved, int charsAdded)
{
    const int changedTo = position + charsAdded;
    switch (document.defaultTextOption().wrapMode()) {
    case QTextOption::WrapAnywhere:
        // The change may have broken the long word or taken it away: a
        // change in a long paragraph, or one that took text away. A
        // character typed into a short paragraph is neither.
        if ((charsRemoved > 0 || anyParagraph(document, position, changedTo, isLongParagraph))
            && !hasLongWord(document))
            setWrapMode(document, QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    case QTextOption::WrapAtWordBoundaryOrAnywhere:
        // New text may hold a long word, and taking text away may join two
        // words into one. A character typed is neither, as far as it
        // matters: it goes unchecked, since the paragraph may be long.
        if ((charsRemoved > 0 || charsAdded > 1) && hasLongWord(document, position, changedTo))
            setWrapMode(document, QTextOption::WrapAnywhere);
        return;
    default:
        return;
    }
}

void wrapLaidOut(QTextDocument &document)
{
    if (document.defaultTextOption().wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere
        || (hasLineBreakOpportunity(document) && !hasLongWord(document)))
        return;
    setWrapMode(document, QTextOption::WrapAnywhere);
}

} // namespace

void wrapWordsOrAnywhere(
    QTextDocument &document, int position, int charsRemoved, int charsAdded, TWrappedText text)
{
    switch (text) {
    case TWrappedText::Edited:
        wrapEdited(document, position, charsRemoved, charsAdded);
        return;
    case TWrappedText::LaidOut:
        wrapLaidOut(document);
        return;
    case TWrappedText::New:
        setWrapMode(document, QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    }
}

} // namespace zindle

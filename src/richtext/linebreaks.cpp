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
// after it. Finding one is far cheaper than Unicode's line breaking rules,
// which the text has to go through only when it holds none.
bool hasBlankBetweenWords(const QString &text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if ((text[i] == u' ' || text[i] == u'\t') && isLetterOrDigit(text[i - 1])
            && isLetterOrDigit(text[i + 1]))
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

// Whether a paragraph from the one holding position from to the one holding
// position to has a break opportunity.
bool hasLineBreakOpportunity(const QTextDocument &document, int from, int to)
{
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        if (hasLineBreakOpportunity(block.text()))
            return true;
        if (block == last)
            break;
    }
    return false;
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
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongWordCharacters)
            return true;
    }
    return false;
}

bool hasLineBreakOpportunity(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (hasLineBreakOpportunity(block.text()))
            return true;
    }
    return false;
}

void wrapWordsOrAnywhere(QTextDocument &document, int position, int charsRemoved, int charsAdded)
{
    switch (document.defaultTextOption().wrapMode()) {
    case QTextOption::WrapAnywhere:
        // The text had no break opportunity: only the changed text may have
        // brought one.
        if (hasLineBreakOpportunity(document, position, position + charsAdded))
            setWrapMode(document, QTextOption::WrapAtWordBoundaryOrAnywhere);
        return;
    case QTextOption::WrapAtWordBoundaryOrAnywhere:
        // Taking text away may have left none, and new text may be all there
        // is. A character typed into a text that has one is neither: it goes
        // unchecked, as the text may be long. (Typing a joiner may take an
        // opportunity away, which leaves the layout as slow as it was, never
        // different.) A paragraph's length is known without its text, so it
        // is asked first.
        if ((charsRemoved > 0 || charsAdded > 1) && hasLongParagraph(document)
            && !hasLineBreakOpportunity(document))
            setWrapMode(document, QTextOption::WrapAnywhere);
        return;
    default:
        return;
    }
}

} // namespace zindle

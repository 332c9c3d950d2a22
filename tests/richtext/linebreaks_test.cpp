// The wrap mode chosen for a text lays it out in time growing with its
// length. For a text of one word, or of short words, it breaks the lines
// exactly where wrapping at word boundaries, or anywhere when a word is
// longer than a line, breaks them: there the choice only makes the layout
// cheaper.
#include "linebreaks.h"
#include "rownames.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

constexpr qreal kWidthPx = 200;

// Where every line of every paragraph starts, in document positions.
std::vector<int> lineStarts(QTextDocument &document)
{
    document.setTextWidth(kWidthPx);
    document.size(); // lays the whole text out
    std::vector<int> starts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            starts.push_back(block.position() + layout->lineAt(i).textStart());
    }
    return starts;
}

std::unique_ptr<QTextDocument> documentOf(const QString &text, QTextOption::WrapMode mode)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(u"DejaVu Sans"_s, 10));
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(mode);
    document->setDefaultTextOption(option);
    document->setPlainText(text);
    return document;
}

struct LineBreaksRow
{
    const char *name;
    QString text;
    QTextOption::WrapMode chosen;
    // Whether the chosen mode breaks the lines where wrapping at word
    // boundaries does; a long word among others is broken anywhere.
    bool sameBreaks = true;
};

class LineBreaksTest : public testing::TestWithParam<LineBreaksRow>
{
};

TEST_P(LineBreaksTest, ChoosesTheModeAndBreaksLinesWhereWordsOrAnywhereBreaksThem)
{
    const auto reference = documentOf(GetParam().text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    const auto chosen = documentOf(GetParam().text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapWordsOrAnywhere(*chosen, 0, 0, chosen->characterCount());
    EXPECT_EQ(chosen->defaultTextOption().wrapMode(), GetParam().chosen);
    const std::vector<int> expected = lineStarts(*reference);
    EXPECT_GT(expected.size(), 1u) << "the text fits on one line";
    if (GetParam().sameBreaks) {
        EXPECT_EQ(lineStarts(*chosen), expected);
    }

    // A text of short words again wraps at word boundaries.
    QTextCursor all(chosen.get());
    all.select(QTextCursor::Document);
    all.insertText(u"a b "_s);
    wrapWordsOrAnywhere(*chosen, 0, chosen->characterCount(), 4);
    EXPECT_EQ(chosen->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

const QString kLongWord = u"x"_s.repeated(kLongWordCharacters + 1);

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaksTest,
    testing::Values(LineBreaksRow { "OneLongWord", kLongWord, QTextOption::WrapAnywhere },
        LineBreaksRow { "LongWordsInParagraphsOfTheirOwn",
            kLongWord + u"\n"_s + kLongWord + u"\u0301"_s + kLongWord, QTextOption::WrapAnywhere },
        LineBreaksRow {
            "LongWordAfterAWord", u"a "_s + kLongWord, QTextOption::WrapAnywhere, false },
        LineBreaksRow { "LongWordAndAHyphen", kLongWord + u"-"_s + kLongWord,
            QTextOption::WrapAnywhere, false },
        LineBreaksRow { "LongWordInAParagraphOfItsOwn", u"Happy birthday\n"_s + kLongWord,
            QTextOption::WrapAnywhere, false },
        LineBreaksRow { "WordsOfHalfTheLength",
            (u"x"_s.repeated(kLongWordCharacters / 2) + u" "_s).repeated(3),
            QTextOption::WrapAtWordBoundaryOrAnywhere },
        LineBreaksRow { "IdeographsWithoutSpaces", u"\u6f22\u5b57"_s.repeated(60),
            QTextOption::WrapAtWordBoundaryOrAnywhere },
        LineBreaksRow { "OrdinaryWords", u"Happy birthday to you, "_s.repeated(20),
            QTextOption::WrapAtWordBoundaryOrAnywhere },
        LineBreaksRow {
            "NoBreakSpacesOnly", (kLongWord + u"\u00a0"_s).repeated(2), QTextOption::WrapAnywhere },
        // Short enough to be laid out in good time at word boundaries.
        LineBreaksRow {
            "WordOfALine", u"x"_s.repeated(200), QTextOption::WrapAtWordBoundaryOrAnywhere }),
    zindle::test::kRowName);

// The mode follows the edits that make or undo a long word, as the editor
// reports them.
struct WrapEditRow
{
    const char *name;
    QString text;
    std::function<void(QTextCursor &)> edit;
    QTextOption::WrapMode before;
    QTextOption::WrapMode after;
};

class WrapEditTest : public testing::TestWithParam<WrapEditRow>
{
};

TEST_P(WrapEditTest, ModeFollowsTheEdit)
{
    const auto document = documentOf(GetParam().text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapWordsOrAnywhere(*document, 0, 0, document->characterCount());
    ASSERT_EQ(document->defaultTextOption().wrapMode(), GetParam().before);
    // A document reports its changes once it has a layout.
    document->documentLayout();
    QObject::connect(document.get(), &QTextDocument::contentsChange,
        [&document](int position, int charsRemoved, int charsAdded) {
            wrapWordsOrAnywhere(*document, position, charsRemoved, charsAdded);
        });
    QTextCursor cursor(document.get());
    GetParam().edit(cursor);
    EXPECT_EQ(document->defaultTextOption().wrapMode(), GetParam().after);
}

const QString kHalfWord = u"x"_s.repeated(kLongWordCharacters / 2 + 1);

INSTANTIATE_TEST_SUITE_P(Edits, WrapEditTest,
    testing::Values(WrapEditRow { "LongWordPastedAfterWords", u"a b "_s,
                        [](QTextCursor &cursor) {
                            cursor.movePosition(QTextCursor::End);
                            cursor.insertText(kLongWord);
                        },
                        QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere },
        WrapEditRow { "SpaceBetweenTwoHalvesTakenAway", kHalfWord + u" "_s + kHalfWord,
            [](QTextCursor &cursor) {
                cursor.setPosition(int(kHalfWord.size()));
                cursor.deleteChar();
            },
            QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WrapAnywhere },
        WrapEditRow { "SpaceTypedIntoTheLongWord", u"a "_s + kLongWord,
            [](QTextCursor &cursor) {
                cursor.setPosition(2 + kLongWordCharacters / 2);
                cursor.insertText(u" "_s);
            },
            QTextOption::WrapAnywhere, QTextOption::WrapAtWordBoundaryOrAnywhere },
        WrapEditRow { "LongParagraphDeleted", u"a b\n"_s + kLongWord,
            [](QTextCursor &cursor) {
                cursor.setPosition(3);
                cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            },
            QTextOption::WrapAnywhere, QTextOption::WrapAtWordBoundaryOrAnywhere },
        WrapEditRow { "CharacterTypedIntoAShortParagraph", u"a b\n"_s + kLongWord,
            [](QTextCursor &cursor) { cursor.insertText(u"c"_s); }, QTextOption::WrapAnywhere,
            QTextOption::WrapAnywhere }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

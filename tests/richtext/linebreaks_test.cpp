// The wrap mode chosen for a text breaks its lines exactly where wrapping at
// word boundaries, or anywhere when a word is longer than a line, breaks
// them: the choice may only make the layout cheaper.
#include "linebreaks.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

namespace zindle {

namespace {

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
};

void PrintTo(const LineBreaksRow &row, std::ostream *out)
{
    *out << row.name;
}

class LineBreaksTest : public testing::TestWithParam<LineBreaksRow>
{
};

TEST_P(LineBreaksTest, BreakLinesWhereWordsOrAnywhereBreaksThem)
{
    const auto reference = documentOf(GetParam().text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    const auto chosen = documentOf(GetParam().text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapWordsOrAnywhere(*chosen, 0, 0, chosen->characterCount());
    EXPECT_EQ(chosen->defaultTextOption().wrapMode(), GetParam().chosen);
    const std::vector<int> expected = lineStarts(*reference);
    EXPECT_GT(expected.size(), 1u) << "the text fits on one line";
    EXPECT_EQ(lineStarts(*chosen), expected);

    // A word taken back to words wraps at word boundaries again.
    QTextCursor(chosen.get()).insertText(u"a b "_s);
    wrapWordsOrAnywhere(*chosen, 0, 0, 4);
    EXPECT_EQ(chosen->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

const QString kLongWord = u"x"_s.repeated(kLongWordCharacters + 1);

INSTANTIATE_TEST_SUITE_P(Texts, LineBreaksTest,
    testing::Values(LineBreaksRow { "OneLongWord", kLongWord, QTextOption::WrapAnywhere },
        LineBreaksRow { "LongWordsInParagraphsOfTheirOwn",
            kLongWord + u"\n"_s + kLongWord + u"\u0301"_s + kLongWord, QTextOption::WrapAnywhere },
        LineBreaksRow {
            "LongWordAfterAWord", u"a "_s + kLongWord, QTextOption::WrapAtWordBoundaryOrAnywhere },
        LineBreaksRow { "LongWordAndAHyphen", kLongWord + u"-"_s + kLongWord,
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
    [](const testing::TestParamInfo<LineBreaksRow> &info) { return info.param.name; });

} // namespace

} // namespace zindle

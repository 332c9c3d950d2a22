// The user's own text in a message: one line, a bounded length, whole
// characters.
#include "quotedtext.h"
#include "rownames.h"

#include <QTextBoundaryFinder>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

struct ShownRow
{
    const char *name;
    QString text;
    // What shownText() gives, when the row can spell it out; else empty,
    // and only the length and the shape are checked.
    QString shown;
};

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

class ShownTextTest : public testing::TestWithParam<ShownRow>
{
};

TEST_P(ShownTextTest, IsOneLineOfBoundedLengthWithWholeCharacters)
{
    const ShownRow &row = GetParam();
    const QString shown = shownText(row.text);
    if (!row.shown.isEmpty()) {
        EXPECT_EQ(shown, row.shown);
    }
    EXPECT_LE(characterCount(shown), kShownTextLength);
    for (const QChar c : shown)
        EXPECT_NE(c.category(), QChar::Other_Control) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QChar::LineSeparator));
    // No half of a surrogate pair at the cut.
    EXPECT_EQ(QString::fromUtf8(shown.toUtf8()), shown);
    EXPECT_EQ(quotedText(row.text), u'"' + shown + u'"');
}

const QString kSixty = u"0123456789"_s.repeated(6);

INSTANTIATE_TEST_SUITE_P(Texts, ShownTextTest,
    testing::Values(ShownRow { "PlainName", u"DejaVu Sans"_s, u"DejaVu Sans"_s },
        ShownRow { "LineBreaksAndTab", u"a\nb\r\nc\td"_s, u"a\\nb\\r\\nc\\td"_s },
        ShownRow { "TerminalEscape", u"\x1b[31mred"_s, u"\\u001B[31mred"_s },
        ShownRow { "UnicodeLineSeparator", u"a\u2028b"_s, u"a\\u2028b"_s },
        ShownRow { "ExactlyTheBound", u"x"_s.repeated(kShownTextLength),
            u"x"_s.repeated(kShownTextLength) },
        ShownRow { "LongKeepsStartAndEnd", kSixty + kSixty + u"/card.pdf"_s,
            kSixty.left(40) + u"…"_s + (kSixty + u"/card.pdf"_s).right(39) },
        ShownRow { "HundredThousandWithLineBreaks", u"Font\n"_s.repeated(20000), {} },
        ShownRow { "EmojiAtTheCut", u"🎂"_s.repeated(200),
            u"🎂"_s.repeated(40) + u"…"_s + u"🎂"_s.repeated(39) },
        ShownRow { "CombiningMarksAtTheCut", u"e\u0301"_s.repeated(200),
            u"e\u0301"_s.repeated(40) + u"…"_s + u"e\u0301"_s.repeated(39) }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

// Zindle's own copy pasted back into the editor: the HTML the copy writes,
// read by the paste's reader, gives the very text, families and sizes that
// were copied, whatever the text holds (but for the few characters a paste
// leaves out by design).
#include "htmlwriter.h"
#include "pastedhtml.h"
#include "rownames.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// No row uses this size itself, so a copied run that came back at 10 points would fail the
// comparison.
constexpr double kEditorPoints = 10;

// One run as the test writes it: its text, families and size; a paragraph
// break stands alone, with no face.
struct TRunText
{
    QString text;
    QStringList families;
    double points = 0;

    // The sizes are compared exactly, with no tolerance: 28.346456692913385 has to come back from
    // the HTML as the very same double.
    friend bool operator==(const TRunText &, const TRunText &) = default;
};

void PrintTo(const TRunText &run, std::ostream *out)
{
    *out << '"';
    // Going through code points prints a surrogate pair as one value, so U+1F600 shows as
    // \x{1f600}. Line breaks, controls and look-alike letters become visible in a failure message
    // this way.
    for (const char32_t c : run.text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f)
            *out << char(c);
        else
            *out << "\\x{" << std::hex << quint32(c) << std::dec << '}';
    }
    *out << "\" [" << run.families.join(u"|"_s).toStdString() << "] " << run.points;
}

// Appends one character in its face, joining the run before when the face
// is the same.
void appendCharacter(
    std::vector<TRunText> &runs, QChar c, const QStringList &families, double points)
{
    // The families and size passed with a paragraph break are dropped, so whatever format a paste
    // gives the break has no effect on the comparison.
    if (c == QChar::ParagraphSeparator) {
        runs.push_back({ QString(c), {}, 0 });
        return;
    }
    // Joining equal neighbours makes the comparison independent of where either side cuts its
    // runs, and puts the two halves of a surrogate pair back into one run. A separator is excluded
    // because its empty families and zero size would otherwise match a following run that has
    // neither.
    if (!runs.empty() && runs.back().text != QString(QChar::ParagraphSeparator)
        && runs.back().families == families && runs.back().points == points)
        runs.back().text.append(c);
    else
        runs.push_back({ QString(c), families, points });
}

// Breaks are put between paragraphs, not after each one, so an empty paragraph shows only through
// the breaks around it. The six paragraphs {}, a, {}, {}, b, {} give break, a, three breaks, b,
// break.
std::vector<TRunText> runsOf(const TStyledText &text)
{
    std::vector<TRunText> runs;
    bool first = true;
    for (const TStyledParagraph &paragraph : text) {
        if (!first)
            appendCharacter(runs, QChar::ParagraphSeparator, {}, 0);
        first = false;
        for (const TStyledRun &run : paragraph) {
            for (const QChar c : run.text)
                appendCharacter(runs, c, { run.family }, run.points);
        }
    }
    return runs;
}

// The pasted text is one flat string, and its runs carry only lengths, so each run starts where
// the one before ended. The lengths must not add up to more than the text holds, since sliced
// requires its range to lie inside the string. Paragraph breaks are expected in the text itself as
// U+2029, which is what the other overload inserts.
std::vector<TRunText> runsOf(const TPastedText &pasted)
{
    std::vector<TRunText> runs;
    qsizetype from = 0;
    for (const TPastedRun &run : pasted.runs) {
        for (const QChar c : pasted.text.sliced(from, run.length))
            appendCharacter(runs, c, run.format.families, run.format.points);
        from += run.length;
    }
    return runs;
}

struct RoundTripRow
{
    const char *name;
    TStyledText copied;
    // What the paste brings, where it leaves characters out by design; else
    // the copied text itself.
    std::optional<TStyledText> pasted;
};

class CopyRoundTripTest : public testing::TestWithParam<RoundTripRow>
{
};

TEST_P(CopyRoundTripTest, PastedBackGivesTheCopiedTextFamiliesAndSizes)
{
    const QString html = htmlFromStyledText(GetParam().copied);
    const TPastedText pasted = readPastedHtml(html, kEditorPoints);
    // Both sides are brought to the same list of joined runs first, as the writer takes nested
    // paragraphs while the reader returns flat text. A row without a pasted value is compared with
    // what it copied.
    EXPECT_EQ(runsOf(pasted), runsOf(GetParam().pasted.value_or(GetParam().copied)))
        << html.toStdString();
    // These hold for the row whose characters are dropped as well: leaving out single characters
    // is not reported as a missing end or missing parts.
    EXPECT_FALSE(pasted.leftOut.end);
    EXPECT_FALSE(pasted.leftOut.parts);
}

const QString kSerif = u"DejaVu Serif"_s;
const QString kMono = u"DejaVu Sans Mono"_s;
// This is U+2028, a break inside a paragraph. It stays in a run's text and carries that run's
// family and size, unlike the U+2029 that stands alone between paragraphs.
const QString kLine = QString(QChar::LineSeparator);
const QString kByteOrderMark = QString(QChar::ByteOrderMark);

// In each row the outer braces hold paragraphs and the inner ones runs of text, family and size. A
// closing {} leaves the expected paste unset, so the copied text must return whole. Only the last
// row sets it: U+0001, U+001F, U+FFFC and U+FDD0 vanish, and the letters around them close up into
// one run, abcde.
INSTANTIATE_TEST_SUITE_P(Html, CopyRoundTripTest,
    testing::Values(RoundTripRow { "LineBreakEndingAParagraph",
                        { { { u"a"_s + kLine, kSerif, 12 } }, { { u"b"_s, kMono, 7 } } }, {} },
        RoundTripRow { "ParagraphHoldingOnlyALineBreak",
            { { { u"a"_s, kSerif, 12 } }, { { kLine, kMono, 30 } }, { { u"b"_s, kSerif, 12 } } },
            {} },
        RoundTripRow { "LineBreaksEndingTheText",
            { { { u"a"_s, kSerif, 12 }, { kLine + kLine, kMono, 9 } } }, {} },
        RoundTripRow { "LineBreakKeepsItsOwnRunsFamilyAndSize",
            { { { u"a"_s + kLine, kSerif, 795.75 }, { u"b"_s, kMono, 1 }, { kLine, kSerif, 40 },
                { kLine + u"c"_s, kMono, 20 } } },
            {} },
        RoundTripRow { "EmptyParagraphsAtTheStartBetweenAndAtTheEnd",
            { {}, { { u"a"_s, kSerif, 12 } }, {}, {}, { { u"b"_s, kSerif, 12 } }, {} }, {} },
        RoundTripRow { "FamilyHoldingALineSeparator",
            { { { u"a"_s, u"Odd"_s + kLine + u"Name"_s, 12 } } }, {} },
        RoundTripRow { "FamiliesNamedAsCssKeywords",
            { { { u"a"_s, u"inherit"_s, 12 }, { u"b"_s, u"initial"_s, 13 },
                { u"c"_s, u"unset"_s, 14 }, { u"d"_s, u"REVERT"_s, 15 },
                { u"e"_s, u"serif"_s, 16 } } },
            {} },
        RoundTripRow { "ByteOrderMarksInTextAndFamily",
            { { { kByteOrderMark + u"a<"_s + kByteOrderMark + u"b&"_s + kByteOrderMark, kSerif,
                    12 },
                { kByteOrderMark + u"c"_s, kByteOrderMark + u"Sans"_s, 13 } } },
            {} },
        RoundTripRow { "SpacesTabsAndHtmlsOwnCharacters",
            { { { u"  <a href=\"x\">&amp;</a> \t "_s, u"O'Neil \"Sans\" \\ <&>;,"_s, 12 },
                  { u" "_s, kMono, 7 } },
                { { u"\t"_s, kSerif, 8 } } },
            {} },
        RoundTripRow { "SizesOfManyDigits",
            { { { u"a"_s, kSerif, 10.123456789 }, { u"b"_s, kSerif, 28.346456692913385 },
                { u"c"_s, kSerif, 1 }, { u"d"_s, kSerif, 1638 } } },
            {} },
        RoundTripRow { "CharactersOfEveryPlaneAndControlsPastTheAscii",
            { { { u"\u00e9e\u0301\U0001F600\u6f22\u00a0\u007f\u0085\u009f\uFFFD\U0010FFFD"_s,
                kSerif, 12 } } },
            {} },
        RoundTripRow { "CharactersAPasteLeavesOut",
            { { { u"a\u0001b\u001Fc\uFFFCd\uFDD0e"_s, kSerif, 12 } } },
            TStyledText { { { u"abcde"_s, kSerif, 12 } } } }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

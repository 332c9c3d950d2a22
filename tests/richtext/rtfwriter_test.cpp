// The RTF writer over hand-made styled texts: escapes, the font table, sizes
// in half-points and paragraphs, one named row per rule.
#include "rownames.h"
#include "rtfwriter.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// Checks the bytes that rtfFromStyledText makes from small styled texts. The parameterised rows
// give a text and the output expected below the header line; Body cuts that line off, so those
// rows leave the font table to two tests of its own. The last test walks the whole output byte by
// byte for balanced braces and ASCII.
struct RtfRow
{
    const char *name;
    TStyledText text;
    QByteArray expectedBody; // everything after the font table's line
};

// Without a line end the result is empty, so output that lacks the header line fails its row.
QByteArray Body(const QByteArray &rtf)
{
    const qsizetype line = rtf.indexOf('\n');
    return line < 0 ? QByteArray() : rtf.mid(line + 1);
}

class RtfTextTest : public testing::TestWithParam<RtfRow>
{
};

TEST_P(RtfTextTest, WritesTheExpectedBody)
{
    EXPECT_EQ(Body(rtfFromStyledText(GetParam().text)), GetParam().expectedBody);
}

// Starts a 12 point run in font 0, 12 points being 24 half-points. The last space ends the control
// word and is no part of the text.
const QByteArray kSerif12 = "\\rtlch\\af0\\afs24\\ltrch\\dbch\\af0\\loch\\f0\\fs24 ";

// The number in an escape is a UTF-16 unit, and the ? is the one fallback character announced by
// uc1 in the header. U+9F8D is 40845, so it is written as 40845 - 65536 = -24691. U+1F600 takes
// the surrogates 0xD83D and 0xDE00, hence -10179 and -8704.
INSTANTIATE_TEST_SUITE_P(Escapes, RtfTextTest,
    testing::Values(RtfRow { "PrintableAscii", { { { u"Ab 1;"_s, u"DejaVu Serif"_s, 12 } } },
                        "\\pard\\plain {" + kSerif12 + "Ab 1;}}\n" },
        RtfRow { "SpecialCharacters", { { { u"\\{}"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "\\\\\\{\\}}}\n" },
        RtfRow { "AccentedLetter", { { { u"\u00e9"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "\\u233?}}\n" },
        RtfRow { "CombiningSequence", { { { u"e\u0301"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "e\\u769?}}\n" },
        // Above 32767 the number is the unit as a signed 16-bit value.
        RtfRow { "CjkAboveSignedRange", { { { u"\u9f8d"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "\\u-24691?}}\n" },
        RtfRow { "CjkBelowSignedRange", { { { u"\u6f22"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "\\u28450?}}\n" },
        RtfRow { "EmojiAsTwoUnits", { { { u"\U0001F600"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "\\u-10179?\\u-8704?}}\n" },
        RtfRow { "TabAndLineSeparator", { { { u"a\tb\u2028c"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "a\\tab b\\line c}}\n" }),
    zindle::test::kRowName);

// 7.25 points are 14.5 half-points and round up to 15. A family met again keeps its first index,
// so the third run of FontIndexPerFamily is back in font 0. Three paragraphs have two breaks
// between them, and the empty one adds no group.
INSTANTIATE_TEST_SUITE_P(Structure, RtfTextTest,
    testing::Values(
        RtfRow { "HalfPointsRounded",
            { { { u"a"_s, u"DejaVu Serif"_s, 10.5 }, { u"b"_s, u"DejaVu Serif"_s, 7.25 } } },
            "\\pard\\plain {\\rtlch\\af0\\afs21\\ltrch\\dbch\\af0\\loch\\f0\\fs21 a}"
            "{\\rtlch\\af0\\afs15\\ltrch\\dbch\\af0\\loch\\f0\\fs15 b}}\n" },
        RtfRow { "FontIndexPerFamily",
            { { { u"a"_s, u"DejaVu Serif"_s, 12 }, { u"b"_s, u"DejaVu Sans Mono"_s, 12 },
                { u"c"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12
                + "a}"
                  "{\\rtlch\\af1\\afs24\\ltrch\\dbch\\af1\\loch\\f1\\fs24 b}{"
                + kSerif12 + "c}}\n" },
        RtfRow { "ParagraphsBetweenNotAfter",
            { { { u"a"_s, u"DejaVu Serif"_s, 12 } }, {}, { { u"b"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + "a}\\par\n\\par\n{" + kSerif12 + "b}}\n" },
        RtfRow { "LeadingSpaceKeptAfterTheDelimiter", { { { u" x"_s, u"DejaVu Serif"_s, 12 } } },
            "\\pard\\plain {" + kSerif12 + " x}}\n" }),
    zindle::test::kRowName);

TEST(RtfFontTable, ListsEachFamilyOnceInOrderOfFirstUse)
{
    const TStyledText text { { { u"a"_s, u"DejaVu Serif"_s, 12 },
        { u"b"_s, u"DejaVu Sans Mono"_s, 9 }, { u"c"_s, u"DejaVu Serif"_s, 30 } } };
    const QByteArray rtf = rtfFromStyledText(text);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0\\fnil DejaVu Serif;}"
                               "{\\f1\\fnil DejaVu Sans Mono;}}\n"))
        << rtf.constData();
}

TEST(RtfFontTable, EscapesAFamilyNameOutsideAscii)
{
    // A bare brace in the name would open or close a group inside the table entry.
    const QByteArray rtf = rtfFromStyledText({ { { u"a"_s, u"Caf\u00e9 {Sans}"_s, 12 } } });
    EXPECT_TRUE(rtf.contains("{\\f0\\fnil Caf\\u233? \\{Sans\\};}")) << rtf.constData();
}

TEST(RtfDocument, IsOneBalancedGroupOfAsciiOnly)
{
    const QByteArray rtf = rtfFromStyledText({ { { u"{\u00e9}\U0001F600\\"_s, u"X"_s, 12 } } });
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        // Where char is signed, a byte from 0x80 up is negative and would pass without the cast.
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "at " << i;
        // Skipping one byte is enough: it is either the escaped character or the first letter of a
        // control word, and letters do not change the depth.
        if (c == '\\') {
            ++i; // an escaped brace does not count
            continue;
        }
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        ASSERT_GE(depth, 0) << "at " << i;
        // The depth may be 0 at the last two bytes, the closing brace and the line end, but no
        // earlier.
        ASSERT_TRUE(depth > 0 || i >= rtf.size() - 2) << "closed early at " << i;
    }
    EXPECT_EQ(depth, 0);
}

} // namespace

} // namespace zindle

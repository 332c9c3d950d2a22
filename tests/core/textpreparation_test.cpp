/*
 * Checks how the editor's raw text becomes the text to be styled: line breaks are removed, the
 * letter case is converted and the characters a reader sees are counted. StripLineBreaks, the case
 * functions and the grapheme helpers are first tested on their own, then prepareText, whose result
 * combines all three. Two rules run through the cases: converting the case keeps the length of the
 * text, and offsets are in UTF-16 code units while counts are in graphemes.
 */
#include "graphemes.h"
#include "rownames.h"
#include "textpreparation.h"

#include <gtest/gtest.h>
#include <string>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

struct ConversionRow
{
    std::string name;
    QString input;
    QString expected;
};

const QString kCR = QStringLiteral("\r");
const QString kLF = QStringLiteral("\n");

// ---- StripLineBreaks

class StripLineBreaksTest : public testing::TestWithParam<ConversionRow>
{
};

TEST_P(StripLineBreaksTest, RemovesEveryPair)
{
    EXPECT_EQ(StripLineBreaks(GetParam().input), GetParam().expected);
}

// Taking out a pair can bring a CR and an LF together, and that new pair goes too: CR CR LF LF
// loses its inner pair, then the outer one, and nothing is left. In "a\r\r\nb" only the second CR
// has an LF to pair with, so the first stays. A CR or LF without its partner, or the two in
// reverse order, is kept.
INSTANTIATE_TEST_SUITE_P(Table, StripLineBreaksTest,
    testing::Values(ConversionRow { "TwoLinesJoined", u"ab\r\ncd\r\n"_s, u"abcd"_s },
        ConversionRow { "NestedPairsVanish", u"\r\r\n\n"_s, QString() },
        ConversionRow { "LfCrStays", u"\n\r"_s, u"\n\r"_s },
        ConversionRow { "LoneCrStays", u"ab\rcd"_s, u"ab\rcd"_s },
        ConversionRow { "LoneLfStays", u"ab\ncd"_s, u"ab\ncd"_s },
        ConversionRow { "Empty", QString(), QString() },
        ConversionRow { "CrCrLfKeepsFirstCr", u"a\r\r\nb"_s, u"a\rb"_s },
        ConversionRow { "DeepNesting", u"x\r\r\r\n\n\ny"_s, u"xy"_s },
        ConversionRow {
            "EmojiAroundPair", u"\U0001F600\r\n\U0001F600"_s, u"\U0001F600\U0001F600"_s }),
    zindle::test::kRowName);

// ---- Lower, Upper, MixedCase

class LowerCaseTest : public testing::TestWithParam<ConversionRow>
{
};
class UpperCaseTest : public testing::TestWithParam<ConversionRow>
{
};
class MixedCaseTest : public testing::TestWithParam<ConversionRow>
{
};

TEST_P(LowerCaseTest, LowersEveryLetterByItsOneToOneMapping)
{
    EXPECT_EQ(lowerCase(GetParam().input), GetParam().expected);
    // Each case test also goes through convertCase, so a mode wired to the wrong function fails
    // even when the function itself is right.
    EXPECT_EQ(convertCase(GetParam().input, cmLower), GetParam().expected);
}

TEST_P(UpperCaseTest, RaisesEveryLetterByItsOneToOneMapping)
{
    EXPECT_EQ(upperCase(GetParam().input), GetParam().expected);
    EXPECT_EQ(convertCase(GetParam().input, cmUpper), GetParam().expected);
}

TEST_P(MixedCaseTest, CapitalisesAfterSpacesOnly)
{
    EXPECT_EQ(MixedCase(GetParam().input), GetParam().expected);
    EXPECT_EQ(convertCase(GetParam().input, cmMixed), GetParam().expected);
}

// Letters beyond the 16-bit range are two code units and must be mapped as a pair, U+10400 to
// U+10428. Half a pair on its own is left as it is; it is built from QChar because a string
// literal may not name a surrogate. "@", "[", "`" and "{" are the direct neighbours of A-Z and a-z
// and catch a range that is one too wide.
INSTANTIATE_TEST_SUITE_P(Table, LowerCaseTest,
    testing::Values(ConversionRow { "Letters", u"HeLLo WORLD"_s, u"hello world"_s },
        ConversionRow { "DigitsPunctuationStay", u"A1!? .,Z"_s, u"a1!? .,z"_s },
        ConversionRow { "AccentedLettersLower", u"\u00C0\u00E0\u00C9"_s, u"\u00E0\u00E0\u00E9"_s },
        ConversionRow { "Diaereses", u"Ünïcödé"_s, u"ünïcödé"_s },
        ConversionRow { "NordicLetters", u"ÆØÅ"_s, u"æøå"_s },
        ConversionRow { "GreekAndCyrillic", u"ΑΒΓ ЖЩЮ"_s, u"αβγ жщю"_s },
        ConversionRow { "CapitalSharpSLowersToSharpS", u"\u1E9E"_s, u"ß"_s },
        ConversionRow {
            "SurrogatePairLetter", u"\U00010400x\U00010401"_s, u"\U00010428x\U00010429"_s },
        ConversionRow { "LoneSurrogatesStay", QString(QChar(0xD801)) + u"A"_s + QChar(0xDC00),
            QString(QChar(0xD801)) + u"a"_s + QChar(0xDC00) },
        ConversionRow { "BoundsOfRange", u"@AZ[`az{"_s, u"@az[`az{"_s },
        ConversionRow { "EmojiAndCombiningStay", u"E\u0301\U0001F600"_s, u"e\u0301\U0001F600"_s },
        ConversionRow { "Empty", QString(), QString() }),
    zindle::test::kRowName);

// A letter rises only where its upper case is a single character: the ligature U+FB01 stays while
// the x after it rises. The result may leave Latin-1, as U+00FF becomes U+0178.
INSTANTIATE_TEST_SUITE_P(Table, UpperCaseTest,
    testing::Values(ConversionRow { "Letters", u"HeLLo world"_s, u"HELLO WORLD"_s },
        ConversionRow { "DigitsPunctuationStay", u"a1!? .,z"_s, u"A1!? .,Z"_s },
        ConversionRow { "AGraveRises", u"\u00E0"_s, u"\u00C0"_s },
        ConversionRow {
            "AccentedWords", u"crème brûlée, Ärger über Øl"_s, u"CRÈME BRÛLÉE, ÄRGER ÜBER ØL"_s },
        ConversionRow {
            "YDiaeresisLeavesLatin1", u"\u0080\u00FF\u00E9"_s, u"\u0080\u0178\u00C9"_s },
        // Its upper case "SS" would lengthen the text.
        ConversionRow { "SharpSStays", u"stra\u00DFe"_s, u"STRA\u00DFE"_s },
        ConversionRow { "LigatureStays", u"\uFB01x"_s, u"\uFB01X"_s },
        ConversionRow {
            "SurrogatePairLetter", u"\U00010428x\U00010429"_s, u"\U00010400X\U00010401"_s },
        ConversionRow { "BoundsOfRange", u"`az{@AZ["_s, u"`AZ{@AZ["_s },
        ConversionRow { "Empty", QString(), QString() }),
    zindle::test::kRowName);

// Only the start of the text and a space make the next character a word's first. A bracket, digit
// or emoji in that place uses it up, so "(abc def" gives "(abc Def" with a small a. Tabs, line
// breaks, hyphens and the like start no word, and the letters that follow are lowered.
INSTANTIATE_TEST_SUITE_P(Table, MixedCaseTest,
    testing::Values(ConversionRow { "TwoWords", u"hELLO wORLD"_s, u"Hello World"_s },
        ConversionRow { "LeadingSpaces", u"  x"_s, u"  X"_s },
        ConversionRow { "ParenthesisStartsWord", u"(abc def"_s, u"(abc Def"_s },
        ConversionRow { "HyphenStartsNoWord", u"jean-luc"_s, u"Jean-luc"_s },
        ConversionRow { "TabStartsNoWord", u"a\tb"_s, u"A\tb"_s },
        ConversionRow { "LineBreakStartsNoWord", u"a\nb\rc"_s, u"A\nb\rc"_s },
        ConversionRow { "DigitFirstKeepsLower", u"1ABC"_s, u"1abc"_s },
        ConversionRow { "Empty", QString(), QString() },
        ConversionRow { "SingleSpace", u" "_s, u" "_s },
        ConversionRow { "AccentedWordStart", u"\u00E9COLE \u00FCBER"_s, u"\u00C9cole \u00DCber"_s },
        ConversionRow { "SharpSFirstStays", u"\u00DFA"_s, u"\u00DFa"_s },
        ConversionRow { "SurrogatePairStartsAWord", u"\U00010428\U00010400 \U00010428"_s,
            u"\U00010400\U00010428 \U00010400"_s },
        ConversionRow { "EmojiFirstKeepsLower", u"\U0001F600AB cD"_s, u"\U0001F600ab Cd"_s }),
    zindle::test::kRowName);

// ---- every mode keeps the length; As-is changes nothing

class CaseModeLengthTest : public testing::TestWithParam<TCaseMode>
{
};

TEST_P(CaseModeLengthTest, KeepsLengthAndGraphemes)
{
    // Holds the characters whose full mappings would change the length: U+00DF has the upper case
    // "SS", and U+0130 lowers to an i with a combining dot. The emoji joined by U+200D and the CR
    // LF check that no grapheme is split or merged either.
    const QString text
        = u"  hELLO,\tw\u00F6RLD e\u0301\U0001F469\u200D\U0001F4BB\r\n(x) \u00DF\u0130\U00010400"_s;
    const QString converted = convertCase(text, GetParam());
    EXPECT_EQ(converted.size(), text.size());
    EXPECT_EQ(countGraphemes(converted), countGraphemes(text));
}

std::string modeName(const testing::TestParamInfo<TCaseMode> &info)
{
    // Indexed by the mode's number, so the names must stand in the order of TCaseMode's values,
    // and a new mode in the suite needs a name here.
    static const char *const names[] = { "Lower", "Upper", "Mixed", "AsIs" };
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(
    Modes, CaseModeLengthTest, testing::Values(cmLower, cmUpper, cmMixed, cmAsIs), modeName);

// Settings files hold these numbers, as in CaseType=2 for mixed case, so renumbering the modes
// would change what a saved file means.
TEST(CaseMode, NumbersAreTheStoredValues)
{
    EXPECT_EQ(int(cmLower), 0);
    EXPECT_EQ(int(cmUpper), 1);
    EXPECT_EQ(int(cmMixed), 2);
    EXPECT_EQ(int(cmAsIs), 3);
}

TEST(CaseMode, AsIsAndUnknownModesLeaveTheText)
{
    const QString text = u"hELLO wORLD"_s;
    EXPECT_EQ(convertCase(text, cmAsIs), text);
    // A number that is no mode takes the same way out as as-is: the text comes back unchanged.
    EXPECT_EQ(convertCase(text, TCaseMode(7)), text);
}

TEST(StripLineBreaks, LongTextOfPairsRunsInOnePass)
{
    // Many nested pairs: a restart-from-the-start search would be quadratic.
    const QString text = QString(100000, u'\r') + QString(100000, u'\n');
    EXPECT_TRUE(StripLineBreaks(text).isEmpty());
}

// ---- grapheme helpers

struct GraphemeRow
{
    std::string name;
    QString text;
    qsizetype count;
};

class GraphemeTest : public testing::TestWithParam<GraphemeRow>
{
};

TEST_P(GraphemeTest, CountsUserPerceivedCharacters)
{
    const GraphemeRow &row = GetParam();
    EXPECT_EQ(countGraphemes(row.text), row.count);
    const std::vector<qsizetype> starts = graphemeStarts(row.text);
    // There is one offset more than there are graphemes, the last being the end of the text, so
    // grapheme i runs from starts[i] to starts[i + 1]. For "a", an emoji and "b" the offsets are
    // 0, 1, 3, 4. Empty text still gives the single offset 0, and the assertion makes front and
    // back valid to call.
    ASSERT_EQ(qsizetype(starts.size()), row.count + 1);
    EXPECT_EQ(starts.front(), 0);
    EXPECT_EQ(starts.back(), row.text.size());
}

// Only CR followed by LF forms one grapheme; the reverse order counts as two.
INSTANTIATE_TEST_SUITE_P(Table, GraphemeTest,
    testing::Values(GraphemeRow { "Empty", QString(), 0 }, GraphemeRow { "Ascii", u"ab c"_s, 4 },
        GraphemeRow { "SurrogatePair", u"a\U0001F600b"_s, 3 },
        GraphemeRow { "CombiningAccent", u"e\u0301x"_s, 2 },
        GraphemeRow { "ZwjSequence", u"\U0001F469\u200D\U0001F4BB"_s, 1 },
        GraphemeRow { "LfCrAreTwo", u"\n\r"_s, 2 }),
    zindle::test::kRowName);

// ---- the whole preparation of the editor's raw text

struct PreparationRow
{
    std::string name;
    QString raw;
    TCaseMode mode;
    QString text;
    // In graphemes, so it can be smaller than text.size(): the last row's text has five code units
    // but a length of 3.
    qsizetype length;
};

class PrepareTextTest : public testing::TestWithParam<PreparationRow>
{
};

TEST_P(PrepareTextTest, JoinsTheLinesConvertsTheCaseAndCountsCharacters)
{
    const PreparationRow &row = GetParam();
    const TPreparedText prepared = prepareText(row.raw, row.mode);
    EXPECT_EQ(prepared.text, row.text);
    EXPECT_EQ(prepared.length, row.length);
}

// The marks U+2029, U+2028, U+FDD0 and U+FDD1 each act as a CR LF pair and vanish. A CR typed
// before such a mark survives: CR CR LF loses its pair and one CR is left. The case is converted
// after the lines are joined, so "hello" and "wORLD" form one word and give "Helloworld", not
// "HelloWorld". A no-break space is kept and starts no word.
INSTANTIATE_TEST_SUITE_P(Table, PrepareTextTest,
    testing::Values(PreparationRow { "EmptyDocument", QString(), cmAsIs, QString(), 0 },
        PreparationRow { "EmptyParagraphsLeaveNothing", u"\u2029\u2029"_s, cmUpper, QString(), 0 },
        PreparationRow {
            "OneLineAsIs", u"Put your text in here!"_s, cmAsIs, u"Put your text in here!"_s, 22 },
        PreparationRow { "ParagraphsJoin", u"ab\u2029cd"_s, cmAsIs, u"abcd"_s, 4 },
        PreparationRow { "LineSeparatorsJoin", u"ab\u2028cd"_s, cmAsIs, u"abcd"_s, 4 },
        PreparationRow { "FrameMarksEndLines", u"\uFDD0ab\uFDD1"_s, cmAsIs, u"ab"_s, 2 },
        PreparationRow { "NoBreakSpaceStaysAndJoinsTheWord", u"ab\u00A0cd ef"_s, cmMixed,
            u"Ab\u00A0cd Ef"_s, 8 },
        PreparationRow { "LoneCrStays", u"ab\rcd"_s, cmAsIs, u"ab\rcd"_s, 5 },
        PreparationRow {
            "CrBeforeAParagraphEndMeetsItsLf", u"ab\r\u2029cd"_s, cmAsIs, u"ab\rcd"_s, 5 },
        PreparationRow { "CaseAfterJoining", u"hello\u2029wORLD"_s, cmMixed, u"Helloworld"_s, 10 },
        PreparationRow { "Upper", u"ab\u2029cD"_s, cmUpper, u"ABCD"_s, 4 },
        PreparationRow { "Lower", u"AB\u2028Cd"_s, cmLower, u"abcd"_s, 4 },
        PreparationRow { "LengthCountsCharactersAsSeen", u"e\u0301\U0001F600x"_s, cmUpper,
            u"E\u0301\U0001F600X"_s, 3 }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

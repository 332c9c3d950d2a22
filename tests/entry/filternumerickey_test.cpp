/*
 * Judges single key presses in a numeric edit box by the text each would leave behind. Every
 * KeyRow pairs a box state, a key and a set of limits with a verdict, which the parameterized test
 * compares with what FilterNumericKey returns. Two plain tests follow: one pins the comparison
 * with the maximum to float precision, the other checks wouldBeText, whose cut after ten
 * characters shows again in the kTail rows.
 */
#include "filternumerickey.h"
#include "rownames.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zindle {

namespace {

using zindle::test::PrintTo;

struct KeyRow
{
    const char *name;
    const char *text;
    // A selLength of 0 is a bare caret: "10" with the caret at 1 and a 5 becomes 150. A selection
    // is replaced: in "55", a 9 over the second digit gives 59.
    int selStart;
    int selLength;
    quint8 key;
    TNumericLimits limits;
    TKeyVerdict expected;
};

// The limits of a size box in same-size mode.
constexpr TNumericLimits kSize { 0, 5.0f, 100.0f, 3 };
// A maximum length of 0 lifts the length limit, so "  12" passes here but is refused by kSize,
// whose limit of three counts the blanks.
constexpr TNumericLimits kDecimals { 2, 0.0f, 1000.0f, 0 };
// A minimum below zero admits the minus sign, which kSize refuses. It also binds negative values:
// -2 passes, -25 is below -20 and is refused.
constexpr TNumericLimits kNegative { 0, -20.0f, 100.0f, 3 };
// Shows that the length limit stops digits, not the sign: a minus before "100" passes with four
// characters, while a 0 after "-12" is refused although -120 is in range.
constexpr TNumericLimits kVeryNegative { 0, -500.0f, 100.0f, 3 };
constexpr TNumericLimits kWide { 0, 0.0f, 1e30f, 0 };
// Tells a cut tail from the whole text. A 9 before 1234567890123 is judged as 91234567890, within
// 9.2e10, though all fourteen digits would be far above it; before 9234567890123 it gives
// 99234567890 and is refused.
constexpr TNumericLimits kTail { 0, 0.0f, 9.2e10f, 0 };

constexpr auto Pass = TKeyVerdict::Pass;
// In the table only 13 and 10, the Enter codes, give Drop; every other rejected key gives Refuse.
constexpr auto Drop = TKeyVerdict::Drop;
constexpr auto Refuse = TKeyVerdict::Refuse;

class FilterNumericKeyTest : public testing::TestWithParam<KeyRow>
{
};

TEST_P(FilterNumericKeyTest, JudgesTheWouldBeText)
{
    const KeyRow &c = GetParam();
    EXPECT_EQ(
        FilterNumericKey(QString::fromLatin1(c.text), c.selStart, c.selLength, c.key, c.limits),
        c.expected);
}

// A value may stay below a positive minimum: 0 passes under kSize although the minimum is 5.
// Typing an e is refused, but one already in the text is read as an exponent, so under kDecimals
// "1e2" is 100 and passes while "1e4" is 10000 and is refused.
const KeyRow kKeyCases[] = {
    // Same-size limits.
    { "EmptyBox5Passes", "", 0, 0, '5', kSize, Pass },
    { "EmptyBox0PassesNoLowerBound", "", 0, 0, '0', kSize, Pass },
    { "EmptyBoxMinusRefused", "", 0, 0, '-', kSize, Refuse },
    { "EmptyBoxCommaRefused", "", 0, 0, ',', kSize, Refuse },
    { "EmptyBoxFullStopRefused", "", 0, 0, '.', kSize, Refuse },
    { "TenThenZeroGives100", "10", 2, 0, '0', kSize, Pass },
    { "TenThenOneGives101Refused", "10", 2, 0, '1', kSize, Refuse },
    { "HundredThenDigitTooLong", "100", 3, 0, '0', kSize, Refuse },
    { "ZeroInFrontOfTenPasses", "10", 0, 0, '0', kSize, Pass },
    { "SecondZeroInFrontTooLong", "010", 0, 0, '0', kSize, Refuse },
    { "AllOfHundredSelectedReplacedBy7", "100", 0, 3, '7', kSize, Pass },
    { "SecondFiveSelectedReplacedBy9", "55", 1, 1, '9', kSize, Pass },
    { "FirstFiveReplacedBy9Gives95", "55", 0, 1, '9', kSize, Pass },
    { "CaretInsideGives150Refused", "10", 1, 0, '5', kSize, Refuse },
    { "EnterDroppedSilently", "10", 2, 0, 13, kSize, Drop },
    { "CtrlEnterDroppedSilently", "10", 2, 0, 10, kSize, Drop },
    { "BackspacePasses", "10", 2, 0, 8, kSize, Pass },
    { "BackspacePassesOnEmptyBox", "", 0, 0, 8, kSize, Pass },
    { "BackspacePassesOnTextNoNumber", "x-", 1, 0, 8, kSize, Pass },
    { "CtrlCRefused", "10", 2, 0, 3, kSize, Refuse },
    { "CtrlVRefused", "10", 2, 0, 22, kSize, Refuse },
    { "CtrlXRefused", "10", 2, 0, 24, kSize, Refuse },
    { "CtrlZRefused", "10", 2, 0, 26, kSize, Refuse },
    { "EscapeRefused", "1", 1, 0, 27, kSize, Refuse },
    { "LetterRefused", "1", 1, 0, 'a', kSize, Refuse },
    { "ExponentLetterRefused", "1", 1, 0, 'e', kSize, Refuse },
    { "BlankRefused", "1", 1, 0, ' ', kSize, Refuse },
    { "PlusRefused", "", 0, 0, '+', kSize, Refuse },
    { "SolidusRefused", "1", 1, 0, '/', kSize, Refuse },
    { "Latin1LetterRefused", "1", 1, 0, 0xE9, kSize, Refuse },
    { "DigitAfterTrailingBlankRefused", "1 ", 2, 0, '2', kSize, Refuse },
    { "LeadingBlanksCountTowardsLength", "  1", 3, 0, '2', kSize, Refuse },
    { "DigitAfterLeadingBlanksPasses", "  1", 3, 0, '2', kDecimals, Pass },
    // Decimals 2, 0 to 1000, no length limit.
    { "DecimalsSecondPlacePasses", "1.2", 3, 0, '5', kDecimals, Pass },
    { "DecimalsThirdPlaceRefused", "1.25", 4, 0, '0', kDecimals, Refuse },
    { "DecimalsSecondFullStopRefused", "1.25", 4, 0, '.', kDecimals, Refuse },
    { "DecimalsFullStopAlonePasses", "", 0, 0, '.', kDecimals, Pass },
    { "DecimalsCommaRefused", "1", 1, 0, ',', kDecimals, Refuse },
    { "DecimalsAboveMaximumRefused", "100", 3, 0, '1', kDecimals, Refuse },
    { "DecimalsExponentInTextIsRead", "1e", 2, 0, '2', kDecimals, Pass },
    { "DecimalsExponentAboveMaximumRefused", "1e", 2, 0, '4', kDecimals, Refuse },
    // Decimals 0, -20 to 100, length 3.
    { "NegativeLoneMinusPasses", "", 0, 0, '-', kNegative, Pass },
    { "NegativeMinusTwoPasses", "-", 1, 0, '2', kNegative, Pass },
    { "NegativeBelowMinimumRefused", "-2", 2, 0, '5', kNegative, Refuse },
    { "NegativeMinus100TooLowRefused", "100", 0, 0, '-', kNegative, Refuse },
    { "NegativeMinus100PassesWithLowerMinimum", "100", 0, 0, '-', kVeryNegative, Pass },
    { "NegativeSecondMinusRefused", "-", 1, 0, '-', kNegative, Refuse },
    { "NegativeMinusAfterDigitRefused", "5", 1, 0, '-', kNegative, Refuse },
    { "NegativeMinusFullStopIsZeroButNoDecimals", "-", 1, 0, '.', kNegative, Refuse },
    { "NegativeDigitLengthStillApplies", "-12", 3, 0, '0', kVeryNegative, Refuse },
    // The tail: only ten characters after the selection take part.
    { "TailOnlyTenDigitsJudged", "1234567890123", 0, 0, '9', kTail, Pass },
    { "TailTenDigitsAboveMaximumRefused", "9234567890123", 0, 0, '9', kTail, Refuse },
    { "WideBoundsLongNumberPasses", "123456789012345", 15, 0, '6', kWide, Pass },
    { "BeyondFloatRangeRefused", "1000000000000000000000000000000000000000000", 43, 0, '9',
        { 0, 0.0f, 3.4e38f, 0 }, Refuse },
};

INSTANTIATE_TEST_SUITE_P(
    Keys, FilterNumericKeyTest, testing::ValuesIn(kKeyCases), zindle::test::kRowName);

// The bound is compared as a 32-bit float: 16777217 rounds to 16777216, which
// equals a maximum of 16777216 and so is not above it.
TEST(FilterNumericKeyFloat, ValueRoundedToFloatBeforeComparing)
{
    const TNumericLimits limits { 0, 0.0f, 16777216.0f, 0 };
    EXPECT_EQ(FilterNumericKey(QStringLiteral("1677721"), 7, 0, '6', limits), Pass);
    EXPECT_EQ(FilterNumericKey(QStringLiteral("1677721"), 7, 0, '7', limits), Pass);
    // 16777218 has an exact float, so it is the first whole number to exceed the maximum.
    EXPECT_EQ(FilterNumericKey(QStringLiteral("1677721"), 7, 0, '8', limits), Refuse);
}

TEST(WouldBeText, TakesAtMostTenCharactersAfterTheSelection)
{
    // Keeps "a", drops the selected "bc", inserts X and appends the ten characters d to m; the n
    // is cut.
    EXPECT_EQ(
        wouldBeText(QStringLiteral("abcdefghijklmn"), 1, 2, u'X'), QStringLiteral("aXdefghijklm"));
    EXPECT_EQ(wouldBeText(QStringLiteral("10"), 2, 0, u'0'), QStringLiteral("100"));
}

} // namespace

} // namespace zindle

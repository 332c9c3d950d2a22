/*
 * Checks the rules for two size boxes that are independent in same-size mode but hold the maximum
 * and minimum of one range in random mode. Tables cover the key limits, the spin limits and steps,
 * and the correction made when a box is left; plain tests add which texts are read and in what
 * order. The box contents travel as a TSizeTexts built by texts(), which the exit rule and the
 * random mode correction change in place.
 */
#include "econverterror.h"
#include "rownames.h"
#include "sizerules.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace zindle {

namespace {

using zindle::test::PrintTo;

constexpr auto Same = TSizeMode::SameSize;
constexpr auto Random = TSizeMode::RandomSizes;
constexpr auto FontSize = TSizeBox::FontSize;
constexpr auto MinFont = TSizeBox::MinFont;

// The maximum comes first and the minimum second; both are plain strings, so swapped arguments
// would compile unnoticed.
TSizeTexts texts(const char *fontSize, const char *minFont)
{
    return { QString::fromLatin1(fontSize), QString::fromLatin1(minFont) };
}

// Key limits --------------------------------------------------------------

struct KeyLimitsRow
{
    const char *name;
    TSizeMode mode;
    TSizeBox box;
    const char *fontSize;
    const char *minFont;
    float minValue;
    float maxValue;
    // Follows the number in the maximum, not its text: 50 gives 2, -7 gives 2 with its sign, and
    // "$20" gives 2 because it reads as 32.
    int maxLength;
};

class SizeKeyLimitsTest : public testing::TestWithParam<KeyLimitsRow>
{
};

TEST_P(SizeKeyLimitsTest, FollowsModeAndOtherBox)
{
    const KeyLimitsRow &c = GetParam();
    const TNumericLimits limits = sizeKeyLimits(c.mode, c.box, texts(c.fontSize, c.minFont));
    EXPECT_EQ(limits.Decimals, 0);
    EXPECT_EQ(limits.MinValue, c.minValue);
    EXPECT_EQ(limits.MaxValue, c.maxValue);
    EXPECT_EQ(limits.MaxLength, c.maxLength);
}

// In the same-size rows the other box holds x, which is no number and would raise an error if it
// were read.
const KeyLimitsRow kKeyLimitsCases[] = {
    { "SameSizeFontSize", Same, FontSize, "", "x", 5, 100, 3 },
    { "SameSizeMinFont", Same, MinFont, "x", "", 5, 100, 3 },
    { "RandomFontSizeTakesMinimum", Random, FontSize, "", "12", 12, 100, 3 },
    { "RandomMinFontTakesMaximum50", Random, MinFont, "50", "", 5, 50, 2 },
    { "RandomMinFontTakesMaximum7", Random, MinFont, "7", "", 5, 7, 1 },
    { "RandomMinFontNegativeMaximumCountsSign", Random, MinFont, "-7", "", 5, -7, 2 },
    { "RandomFontSizeNegativeMinimum", Random, FontSize, "10", "-30", -30, 100, 3 },
    { "RandomMinFontHexMaximum", Random, MinFont, "$20", "", 5, 32, 2 },
};

INSTANTIATE_TEST_SUITE_P(
    Boxes, SizeKeyLimitsTest, testing::ValuesIn(kKeyLimitsCases), zindle::test::kRowName);

TEST(SizeKeyLimits, RandomModeFailsOnAnOtherBoxThatIsNoNumber)
{
    EXPECT_THROW(sizeKeyLimits(Random, FontSize, texts("10", "")), EConvertError);
    EXPECT_THROW(sizeKeyLimits(Random, MinFont, texts("-", "10")), EConvertError);
    // Only the other box is read.
    EXPECT_NO_THROW(sizeKeyLimits(Random, FontSize, texts("", "10")));
}

// Spin limits and steps ---------------------------------------------------

struct SpinRow
{
    const char *name;
    TSizeMode mode;
    TSizeBox box;
    bool up;
    int limit;
};

class SpinLimitTest : public testing::TestWithParam<SpinRow>
{
};

TEST_P(SpinLimitTest, FollowsTable)
{
    const SpinRow &c = GetParam();
    // With 40 and 20 in the boxes the possible limits 5, 20, 40 and 100 all differ, so a limit
    // taken from the wrong place cannot match by chance.
    EXPECT_EQ(spinLimit(c.mode, c.box, c.up, texts("40", "20")), c.limit);
}

const SpinRow kSpinCases[] = {
    { "SameFontSizeUp", Same, FontSize, true, 100 },
    { "SameFontSizeDown", Same, FontSize, false, 5 },
    { "SameMinFontUp", Same, MinFont, true, 100 },
    { "SameMinFontDown", Same, MinFont, false, 5 },
    { "RandomFontSizeUp", Random, FontSize, true, 100 },
    { "RandomFontSizeDownStopsAtMinimum", Random, FontSize, false, 20 },
    { "RandomMinFontUpStopsAtMaximum", Random, MinFont, true, 40 },
    { "RandomMinFontDown", Random, MinFont, false, 5 },
};

INSTANTIATE_TEST_SUITE_P(
    Buttons, SpinLimitTest, testing::ValuesIn(kSpinCases), zindle::test::kRowName);

TEST(SpinLimit, ReadsOnlyTheBoxItNeeds)
{
    // A box is read only where the two ends face each other: down from the maximum needs the
    // minimum, up from the minimum needs the maximum. The other directions end at the fixed 5 or
    // 100.
    EXPECT_THROW(spinLimit(Random, FontSize, false, texts("40", "")), EConvertError);
    EXPECT_THROW(spinLimit(Random, MinFont, true, texts("", "20")), EConvertError);
    EXPECT_NO_THROW(spinLimit(Random, FontSize, true, texts("", "")));
    EXPECT_NO_THROW(spinLimit(Random, MinFont, false, texts("", "")));
    EXPECT_NO_THROW(spinLimit(Same, FontSize, false, texts("", "")));
}

struct StepRow
{
    const char *name;
    const char *text;
    bool up;
    // Bounds the direction of the step only: 150 down with limit 5 gives 149, while 150 up with
    // limit 100 lands on 100.
    int limit;
    const char *expected;
};

class SteppedSizeTest : public testing::TestWithParam<StepRow>
{
};

TEST_P(SteppedSizeTest, ClampsOnItsOwnSide)
{
    const StepRow &c = GetParam();
    EXPECT_EQ(
        steppedSize(QString::fromLatin1(c.text), c.up, c.limit), QString::fromLatin1(c.expected));
}

// The text is read leniently, so "-12x" counts as 12 and steps to 13. The rows at the ends of int
// would break if the step were taken in plain int before looking at the limit, since 2147483647 +
// 1 overflows.
const StepRow kStepCases[] = {
    { "UpFromTen", "10", true, 100, "11" },
    { "DownFromTen", "10", false, 5, "9" },
    { "UpAtLimitStays", "100", true, 100, "100" },
    { "DownAtLimitStays", "5", false, 5, "5" },
    { "DownFromZeroLandsOnLimit", "0", false, 5, "5" },
    { "UpFromZero", "0", true, 100, "1" },
    { "UpFrom150LandsOnLimit", "150", true, 100, "100" },
    { "DownFrom150", "150", false, 5, "149" },
    { "EmptyReadsAsZeroUp", "", true, 100, "1" },
    { "EmptyReadsAsZeroDown", "", false, 5, "5" },
    { "LeadingZerosDropped", "007", true, 100, "8" },
    { "NegativeUp", "-3", true, 100, "-2" },
    { "NegativeDownLandsOnLimit", "-3", false, 5, "5" },
    { "BrokenTextLosesSign", "-12x", true, 100, "13" },
    { "UpFromLargestDoesNotWrap", "2147483647", true, 2147483647, "2147483647" },
    { "DownFromSmallestDoesNotWrap", "-2147483648", false, -2147483647 - 1, "-2147483648" },
    { "UpBeyondLimitOfMinimum", "11", true, 10, "10" },
};

INSTANTIATE_TEST_SUITE_P(
    Steps, SteppedSizeTest, testing::ValuesIn(kStepCases), zindle::test::kRowName);

// Exit rule ---------------------------------------------------------------

struct ExitRow
{
    const char *name;
    TSizeMode mode;
    TSizeBox box;
    const char *fontSize;
    const char *minFont;
    const char *expectedFontSize;
    const char *expectedMinFont;
    bool throws;
};

class ExitRuleTest : public testing::TestWithParam<ExitRow>
{
};

TEST_P(ExitRuleTest, CorrectsTheBoxes)
{
    const ExitRow &c = GetParam();
    TSizeTexts t = texts(c.fontSize, c.minFont);
    if (c.throws)
        EXPECT_THROW(applyExitRule(c.mode, c.box, t), EConvertError);
    else
        EXPECT_NO_THROW(applyExitRule(c.mode, c.box, t));
    // Checked after a throw as well, because corrections made before the failure stay: a minimum
    // of 3 is raised to 5, and the 5 remains when reading the maximum then fails.
    EXPECT_EQ(t.fontSize, QString::fromLatin1(c.expectedFontSize));
    EXPECT_EQ(t.minFont, QString::fromLatin1(c.expectedMinFont));
}

// When the minimum is left, the raise to 5 comes before the comparison with the maximum: maximum 4
// and minimum 2 give 5, which exceeds 4, so the minimum ends as 4. The corrected box takes the
// other's text, not its number, so blanks and leading zeros come along, as in "  010".
const ExitRow kExitCases[] = {
    { "SameSizeDoesNothing", Same, FontSize, "3", "10", "3", "10", false },
    { "SameSizeNoReading", Same, MinFont, "", "", "", "", false },
    { "MaximumBelowMinimumTakesMinimumText", Random, FontSize, "3", "10", "10", "10", false },
    { "MaximumTakesMinimumCharacterForCharacter", Random, FontSize, "3", "  010", "  010", "  010",
        false },
    { "MaximumAboveMinimumStays", Random, FontSize, "30", "10", "30", "10", false },
    { "MinimumBelowFiveRaised", Random, MinFont, "10", "3", "10", "5", false },
    { "MinimumAboveMaximumTakesMaximumText", Random, MinFont, "010", "20", "010", "010", false },
    { "MaximumBelowFiveWins", Random, MinFont, "4", "10", "4", "4", false },
    { "MinimumBelowFiveAndMaximumBelowFive", Random, MinFont, "4", "2", "4", "4", false },
    { "EmptyMaximumFailsFirst", Random, FontSize, "", "", "", "", true },
    { "EmptyMinimumWhenLeavingMaximum", Random, FontSize, "10", "", "10", "", true },
    { "EmptyMinimumWhenLeavingMinimum", Random, MinFont, "10", "", "10", "", true },
    { "RaiseToFiveStaysWhenMaximumFails", Random, MinFont, "", "3", "", "5", true },
};

INSTANTIATE_TEST_SUITE_P(
    Boxes, ExitRuleTest, testing::ValuesIn(kExitCases), zindle::test::kRowName);

TEST(RandomModeCorrection, MinimumAboveMaximumTakesMaximumText)
{
    TSizeTexts t = texts("12", "20");
    applyRandomModeCorrection(t);
    EXPECT_EQ(t.minFont, QStringLiteral("12"));
    // The maximum wins even below 5: the minimum becomes 4 and is not raised again.
    t = texts("4", "10");
    applyRandomModeCorrection(t);
    EXPECT_EQ(t.minFont, QStringLiteral("4"));
    t = texts("30", "20");
    applyRandomModeCorrection(t);
    EXPECT_EQ(t.minFont, QStringLiteral("20"));
}

TEST(RandomModeCorrection, ReadsMinimumFirst)
{
    // Neither box holds a number, so the message, which quotes the text that failed, tells which
    // box was read first; a quoted x would mean the maximum.
    TSizeTexts t = texts("x", "");
    try {
        applyRandomModeCorrection(t);
        // Ends the test when nothing was thrown; otherwise the check in the handler would be
        // skipped and the test would pass.
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("'' is not a valid integer value"));
    }
}

} // namespace

} // namespace zindle

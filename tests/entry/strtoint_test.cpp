/*
 * Compares two ways of reading an integer from text. The strict one, tryStrToInt and strToInt,
 * takes the whole text or fails; lenientStrToInt still gives a number, made from the digits it
 * could use. One table feeds all three functions, so each row shows whether the readings agree,
 * and separate tests fix the error's message and base class.
 */
#include "econverterror.h"
#include "rownames.h"
#include "strtoint.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace zindle {

namespace {

using zindle::test::PrintTo;

struct ReadingRow
{
    const char *name;
    const char *text;
    std::optional<int> strict; // empty: the strict reading fails
    int lenient;
};

class ReadingTest : public testing::TestWithParam<ReadingRow>
{
};

TEST_P(ReadingTest, StrictAndLenient)
{
    const ReadingRow &c = GetParam();
    // UTF-8, because the full-width digit is one character of three bytes; read as Latin-1 it
    // would become three characters.
    const QString text = QString::fromUtf8(c.text);
    // A value no row expects, so that a write by a failed reading shows.
    int value = -12345;
    EXPECT_EQ(tryStrToInt(text, value), c.strict.has_value());
    if (c.strict) {
        EXPECT_EQ(value, *c.strict);
        EXPECT_EQ(strToInt(text), *c.strict);
    } else {
        EXPECT_EQ(value, -12345) << "a failed reading leaves the value alone";
        EXPECT_THROW(strToInt(text), EConvertError);
    }
    EXPECT_EQ(lenientStrToInt(text), c.lenient);
}

// For broken text the lenient result loses the sign, "-12x" giving 12, and stops before a digit
// that would leave the int range: 2147483648 becomes 214748364.
const ReadingRow kReadingCases[] = {
    { "Ten", "10", 10, 10 },
    { "LeadingZeros", "007", 7, 7 },
    { "LeadingBlanks", "  12", 12, 12 },
    { "PlusSign", "+5", 5, 5 },
    { "MinusSign", "-5", -5, -5 },
    { "BlanksThenSign", " -3", -3, -3 },
    { "Hexadecimal", "$1F", 31, 31 },
    { "HexadecimalLowerCase", "$ff", 255, 255 },
    { "NegativeHexadecimal", "-$10", -16, -16 },
    { "Largest", "2147483647", 2147483647, 2147483647 },
    { "Smallest", "-2147483648", -2147483647 - 1, -2147483647 - 1 },
    { "Empty", "", std::nullopt, 0 },
    { "LoneMinus", "-", std::nullopt, 0 },
    { "LonePlus", "+", std::nullopt, 0 },
    { "BlanksOnly", "   ", std::nullopt, 0 },
    { "TrailingBlank", "12 ", std::nullopt, 12 },
    { "TrailingLetter", "12x", std::nullopt, 12 },
    { "NegativeTrailingLetterLosesSign", "-12x", std::nullopt, 12 },
    { "DecimalPoint", "1.5", std::nullopt, 1 },
    { "LoneDollar", "$", std::nullopt, 0 },
    { "HexDigitInDecimal", "1F", std::nullopt, 1 },
    { "BlankAfterSign", "- 5", std::nullopt, 0 },
    { "TwoSigns", "--5", std::nullopt, 0 },
    { "TabIsNoBlank", "\t5", std::nullopt, 0 },
    { "ZeroXIsNoHexadecimal", "0x10", std::nullopt, 0 },
    { "FullWidthDigit", "\xef\xbc\x95", std::nullopt, 0 },
    { "AboveRange", "2147483648", std::nullopt, 214748364 },
    { "BelowRange", "-2147483649", std::nullopt, 214748364 },
    { "FarAboveRange", "99999999999", std::nullopt, 999999999 },
};

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingTest, testing::ValuesIn(kReadingCases), zindle::test::kRowName);

TEST(StrToIntError, MessageQuotesTheText)
{
    try {
        strToInt(QStringLiteral("1ä"));
        FAIL() << "no error";
    } catch (const EConvertError &error) {
        // The ä makes the encoding of what() matter: its bytes must match those of the literal.
        EXPECT_STREQ(error.what(), "'1ä' is not a valid integer value");
        EXPECT_EQ(error.message(), QStringLiteral("'1ä' is not a valid integer value"));
    }
}

TEST(StrToIntError, EmptyTextGivesEmptyQuotes)
{
    EXPECT_EQ(invalidIntegerMessage(QString()), QStringLiteral("'' is not a valid integer value"));
}

TEST(StrToIntError, IsARuntimeError)
{
    // EXPECT_THROW also accepts derived types, so this holds as long as EConvertError stems from
    // std::runtime_error.
    EXPECT_THROW(strToInt(QStringLiteral("x")), std::runtime_error);
}

} // namespace

} // namespace zindle

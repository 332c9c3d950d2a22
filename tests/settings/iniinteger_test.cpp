// The whole numbers of the settings file: decimal and the two hexadecimal
// forms, the signed 32-bit range, and everything else refused.
#include "iniinteger.h"
#include "rownames.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Runs parseIniInteger over a table of texts and compares each result with an optional int. A
// refused text gives no value, which keeps it apart from a stored 0, and a number outside the
// range is refused instead of being clamped or wrapped.
struct IntegerRow
{
    const char *name;
    std::string text;
    std::optional<int> expected;
};

class IniIntegerTest : public testing::TestWithParam<IntegerRow>
{
};

TEST_P(IniIntegerTest, Parses)
{
    EXPECT_EQ(parseIniInteger(GetParam().text), GetParam().expected);
}

// The sign stands before the prefix: -$10 is -16, while $-1 is refused. Min has a magnitude of
// 2147483648, one more than a positive int can hold. $100000000 is 2 to the power of 32 and must
// not wrap to 0; Huge is beyond 64 bits as well.
INSTANTIATE_TEST_SUITE_P(Texts, IniIntegerTest,
    testing::Values(IntegerRow { "Decimal", "24", 24 }, IntegerRow { "LeadingZeros", "007", 7 },
        IntegerRow { "Negative", "-3", -3 }, IntegerRow { "Plus", "+5", 5 },
        IntegerRow { "Blanks", "  12 ", 12 }, IntegerRow { "HexZeroX", "0x1A", 26 },
        IntegerRow { "HexCapitalX", "0X1a", 26 }, IntegerRow { "HexDollar", "$ff", 255 },
        IntegerRow { "NegativeHex", "-$10", -16 }, IntegerRow { "Max", "2147483647", 2147483647 },
        IntegerRow { "Min", "-2147483648", std::numeric_limits<int>::min() },
        IntegerRow { "AboveMax", "2147483648", std::nullopt },
        IntegerRow { "BelowMin", "-2147483649", std::nullopt },
        IntegerRow { "HugeHex", "$100000000", std::nullopt },
        IntegerRow { "Huge", "99999999999999999999999", std::nullopt },
        IntegerRow { "Letters", "abc", std::nullopt }, IntegerRow { "Empty", "", std::nullopt },
        IntegerRow { "SignOnly", "-", std::nullopt },
        IntegerRow { "DollarOnly", "$", std::nullopt },
        IntegerRow { "ZeroXOnly", "0x", std::nullopt },
        IntegerRow { "TrailingText", "12pt", std::nullopt },
        IntegerRow { "Decimalpoint", "1.5", std::nullopt },
        IntegerRow { "SignAfterDollar", "$-1", std::nullopt },
        IntegerRow { "HexDigitsWithoutPrefix", "1f", std::nullopt },
        IntegerRow { "InnerBlank", "1 2", std::nullopt }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

// The whole numbers of the settings file: decimal and the two hexadecimal
// forms, the signed 32-bit range, and everything else refused.
#include "iniinteger.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace zindle {

namespace {

struct TIntegerCase
{
    const char *name;
    std::string text;
    std::optional<int> expected;
};

class IniIntegerTest : public testing::TestWithParam<TIntegerCase>
{
};

TEST_P(IniIntegerTest, Parses)
{
    EXPECT_EQ(parseIniInteger(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, IniIntegerTest,
    testing::Values(TIntegerCase { "Decimal", "24", 24 }, TIntegerCase { "LeadingZeros", "007", 7 },
        TIntegerCase { "Negative", "-3", -3 }, TIntegerCase { "Plus", "+5", 5 },
        TIntegerCase { "Blanks", "  12 ", 12 }, TIntegerCase { "HexZeroX", "0x1A", 26 },
        TIntegerCase { "HexCapitalX", "0X1a", 26 }, TIntegerCase { "HexDollar", "$ff", 255 },
        TIntegerCase { "NegativeHex", "-$10", -16 },
        TIntegerCase { "Max", "2147483647", 2147483647 },
        TIntegerCase { "Min", "-2147483648", std::numeric_limits<int>::min() },
        TIntegerCase { "AboveMax", "2147483648", std::nullopt },
        TIntegerCase { "BelowMin", "-2147483649", std::nullopt },
        TIntegerCase { "HugeHex", "$100000000", std::nullopt },
        TIntegerCase { "Huge", "99999999999999999999999", std::nullopt },
        TIntegerCase { "Letters", "abc", std::nullopt }, TIntegerCase { "Empty", "", std::nullopt },
        TIntegerCase { "SignOnly", "-", std::nullopt },
        TIntegerCase { "DollarOnly", "$", std::nullopt },
        TIntegerCase { "ZeroXOnly", "0x", std::nullopt },
        TIntegerCase { "TrailingText", "12pt", std::nullopt },
        TIntegerCase { "Decimal point", "1.5", std::nullopt },
        TIntegerCase { "SignAfterDollar", "$-1", std::nullopt },
        TIntegerCase { "HexDigitsWithoutPrefix", "1f", std::nullopt },
        TIntegerCase { "InnerBlank", "1 2", std::nullopt }),
    [](const testing::TestParamInfo<TIntegerCase> &info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

} // namespace

} // namespace zindle

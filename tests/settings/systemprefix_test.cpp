// Which program folders count as installed into the system.
#include "systemprefix.h"

#include <gtest/gtest.h>

namespace zindle {

namespace {

struct TPrefixCase
{
    const char *name;
    const char16_t *path;
    bool underPrefix;
};

class SystemPrefixTest : public testing::TestWithParam<TPrefixCase>
{
};

TEST_P(SystemPrefixTest, TellsSystemFoldersFromTheUsers)
{
    EXPECT_EQ(isUnderSystemPrefix(QString::fromUtf16(GetParam().path)), GetParam().underPrefix);
}

INSTANTIATE_TEST_SUITE_P(Folders, SystemPrefixTest,
    testing::Values(TPrefixCase { "UsrBin", u"/usr/bin", true },
        TPrefixCase { "UsrItself", u"/usr", true },
        TPrefixCase { "UsrLocalBin", u"/usr/local/bin", true },
        TPrefixCase { "OptPackage", u"/opt/zindle/bin", true },
        TPrefixCase { "TrailingSlash", u"/opt/", true },
        TPrefixCase { "DotDotIntoUsr", u"/home/ann/../../usr/bin", true },
        TPrefixCase { "DotDotOutOfUsr", u"/usr/../home/ann/zindle", false },
        TPrefixCase { "SameStartUsrx", u"/usrx/bin", false },
        TPrefixCase { "SameStartOptional", u"/optional/zindle", false },
        TPrefixCase { "HomeFolder", u"/home/ann/zindle", false },
        TPrefixCase { "BuildFolder", u"/work/zindle/build/release/bin", false },
        TPrefixCase { "UsrFurtherDown", u"/home/ann/usr/bin", false },
        TPrefixCase { "Root", u"/", false }, TPrefixCase { "Relative", u"usr/bin", false },
        TPrefixCase { "Empty", u"", false }),
    [](const testing::TestParamInfo<TPrefixCase> &info) { return std::string(info.param.name); });

} // namespace

} // namespace zindle

// Which program folders count as installed into the system.
#include "rownames.h"
#include "systemprefix.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Feeds fixed path strings to isUnderSystemPrefix and compares each answer with the row's flag.
// The paths are plain text and the test creates none of them.
struct PrefixRow
{
    const char *name;
    const char16_t *path;
    bool underPrefix;
};

class SystemPrefixTest : public testing::TestWithParam<PrefixRow>
{
};

TEST_P(SystemPrefixTest, TellsSystemFoldersFromTheUsers)
{
    EXPECT_EQ(isUnderSystemPrefix(QString::fromUtf16(GetParam().path)), GetParam().underPrefix);
}

// A prefix must match whole path components from the root: /usr itself counts, but /usrx/bin and
// /home/ann/usr/bin do not. Dot-dot parts are resolved first, so /home/ann/../../usr/bin counts as
// /usr/bin, while /usr/../home/ann/zindle is a home folder. Relative and empty paths give false.
INSTANTIATE_TEST_SUITE_P(Folders, SystemPrefixTest,
    testing::Values(PrefixRow { "UsrBin", u"/usr/bin", true },
        PrefixRow { "UsrItself", u"/usr", true },
        PrefixRow { "UsrLocalBin", u"/usr/local/bin", true },
        PrefixRow { "OptPackage", u"/opt/zindle/bin", true },
        PrefixRow { "TrailingSlash", u"/opt/", true },
        PrefixRow { "DotDotIntoUsr", u"/home/ann/../../usr/bin", true },
        PrefixRow { "DotDotOutOfUsr", u"/usr/../home/ann/zindle", false },
        PrefixRow { "SameStartUsrx", u"/usrx/bin", false },
        PrefixRow { "SameStartOptional", u"/optional/zindle", false },
        PrefixRow { "HomeFolder", u"/home/ann/zindle", false },
        PrefixRow { "BuildFolder", u"/work/zindle/build/release/bin", false },
        PrefixRow { "UsrFurtherDown", u"/home/ann/usr/bin", false },
        PrefixRow { "Root", u"/", false }, PrefixRow { "Relative", u"usr/bin", false },
        PrefixRow { "Empty", u"", false }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

// Font family names: Qt's "[foundry]" form and the installed families of
// this machine, checked against fontconfig's own matcher.
#include "fcmatch.h"
#include "fontfamilies.h"

#include <QFontDatabase>
#include <QSet>
#include <gtest/gtest.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::test::fcMatchFamilies;

struct TListedNameCase
{
    const char *name;
    QString listed;
    QString family;
};

class FamilyOfListedNameTest : public testing::TestWithParam<TListedNameCase>
{
};

TEST_P(FamilyOfListedNameTest, DropsTheFoundryOnly)
{
    EXPECT_EQ(familyOfListedName(GetParam().listed), GetParam().family);
}

INSTANTIATE_TEST_SUITE_P(Names, FamilyOfListedNameTest,
    testing::Values(TListedNameCase { "Plain", u"DejaVu Sans"_s, u"DejaVu Sans"_s },
        TListedNameCase { "WithFoundry", u"C059 [urw]"_s, u"C059"_s },
        TListedNameCase { "FoundryWithSpace", u"Nimbus Sans [URW Type]"_s, u"Nimbus Sans"_s },
        TListedNameCase { "BracketsInsideTheName", u"A [b] C"_s, u"A [b] C"_s },
        TListedNameCase { "OnlyBrackets", u"[urw]"_s, u"[urw]"_s },
        TListedNameCase { "Empty", QString(), QString() }),
    [](const testing::TestParamInfo<TListedNameCase> &info) {
        return std::string(info.param.name);
    });

struct TSavedNameCase
{
    const char *name;
    QString saved;
    QString shown;
};

class SavedFontFamilyTest : public testing::TestWithParam<TSavedNameCase>
{
};

TEST_P(SavedFontFamilyTest, FindsTheFamilyOfAnInstalledFoundryForm)
{
    const QStringList installed { u"C059"_s, u"DejaVu Sans"_s };
    EXPECT_EQ(savedFontFamily(GetParam().saved, installed), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, SavedFontFamilyTest,
    testing::Values(TSavedNameCase { "Family", u"DejaVu Sans"_s, u"DejaVu Sans"_s },
        TSavedNameCase { "FoundryForm", u"C059 [urw]"_s, u"C059"_s },
        TSavedNameCase { "FoundryFormInOtherCase", u"c059 [UKWN]"_s, u"c059"_s },
        TSavedNameCase { "NotInstalledKeepsItsForm", u"P052 [urw]"_s, u"P052 [urw]"_s },
        TSavedNameCase { "NotInstalled", u"Gone"_s, u"Gone"_s }),
    [](const testing::TestParamInfo<TSavedNameCase> &info) {
        return std::string(info.param.name);
    });

TEST(InstalledFamilies, ListsEachFamilyOnceWithoutFoundry)
{
    const QStringList families = installedFamilies();
    EXPECT_TRUE(families.contains(u"DejaVu Sans"_s));
    EXPECT_EQ(families.size(), QSet<QString>(families.begin(), families.end()).size());
    for (const QString &family : families)
        EXPECT_FALSE(family.endsWith(u']')) << qPrintable(family);
}

TEST(InstalledFamilies, EveryNameIsOneFontconfigMatchesToItself)
{
    for (const QString &family : installedFamilies())
        EXPECT_TRUE(fcMatchFamilies(family).contains(family)) << qPrintable(family);
}

} // namespace

} // namespace zindle

// Font family names: Qt's "[foundry]" form and the installed families of
// this machine, checked against fontconfig's own matcher.
#include "fcmatch.h"
#include "fontfamilies.h"
#include "rownames.h"

#include <QFontDatabase>
#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;
using zindle::test::fcMatchFamilies;

struct ListedNameRow
{
    const char *name;
    QString listed;
    QString family;
};

class FamilyOfListedNameTest : public testing::TestWithParam<ListedNameRow>
{
};

TEST_P(FamilyOfListedNameTest, DropsTheFoundryOnly)
{
    EXPECT_EQ(familyOfListedName(GetParam().listed), GetParam().family);
}

// Only a bracketed part that ends the name and has a name before it is dropped: A [b] C keeps its
// brackets, and [urw] stays whole because nothing would be left of it.
INSTANTIATE_TEST_SUITE_P(Names, FamilyOfListedNameTest,
    testing::Values(ListedNameRow { "Plain", u"DejaVu Sans"_s, u"DejaVu Sans"_s },
        ListedNameRow { "WithFoundry", u"C059 [urw]"_s, u"C059"_s },
        ListedNameRow { "FoundryWithSpace", u"Nimbus Sans [URW Type]"_s, u"Nimbus Sans"_s },
        ListedNameRow { "BracketsInsideTheName", u"A [b] C"_s, u"A [b] C"_s },
        ListedNameRow { "OnlyBrackets", u"[urw]"_s, u"[urw]"_s },
        ListedNameRow { "Empty", QString(), QString() }),
    zindle::test::kRowName);

struct SavedNameRow
{
    const char *name;
    QString saved;
    QString shown;
};

class SavedFontFamilyTest : public testing::TestWithParam<SavedNameRow>
{
};

TEST_P(SavedFontFamilyTest, FindsTheFamilyOfAnInstalledFoundryForm)
{
    // C059 is in this list and P052 is not, which decides whether the rows below lose their
    // foundry.
    const QStringList installed { u"C059"_s, u"DejaVu Sans"_s };
    EXPECT_EQ(savedFontFamily(GetParam().saved, installed), GetParam().shown);
}

// The lookup ignores letter case but the answer keeps the saved spelling: c059 [UKWN] gives c059,
// not the installed C059. A name whose family is not installed comes back unchanged, foundry
// included.
INSTANTIATE_TEST_SUITE_P(Names, SavedFontFamilyTest,
    testing::Values(SavedNameRow { "Family", u"DejaVu Sans"_s, u"DejaVu Sans"_s },
        SavedNameRow { "FoundryForm", u"C059 [urw]"_s, u"C059"_s },
        SavedNameRow { "FoundryFormInOtherCase", u"c059 [UKWN]"_s, u"c059"_s },
        SavedNameRow { "NotInstalledKeepsItsForm", u"P052 [urw]"_s, u"P052 [urw]"_s },
        SavedNameRow { "NotInstalled", u"Gone"_s, u"Gone"_s }),
    zindle::test::kRowName);

TEST(InstalledFamilies, ListsEachFamilyOnceWithoutFoundry)
{
    const QStringList families = installedFamilies();
    EXPECT_TRUE(families.contains(u"DejaVu Sans"_s));
    // The set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(families.size(), QSet<QString>(families.begin(), families.end()).size());
    for (const QString &family : families)
        EXPECT_FALSE(family.endsWith(u']')) << qPrintable(family);
}

TEST(InstalledFamilies, EveryNameIsOneFontconfigMatchesToItself)
{
    // fc-match falls back to some other face for a name it does not know, so the test looks for
    // the family itself in the answer. When fc-match cannot run the answer is empty, and every
    // family fails here.
    for (const QString &family : installedFamilies())
        EXPECT_TRUE(fcMatchFamilies(family).contains(family)) << qPrintable(family);
}

} // namespace

} // namespace zindle

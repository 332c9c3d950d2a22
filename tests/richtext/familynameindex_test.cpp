// Which family of a list a name stands for: the spelling itself, else the
// first family whose name differs only in letter case.
#include "familynameindex.h"
#include "rownames.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

struct FamilyNameRow
{
    // kRowName turns this into the name of the test case.
    const char *name;
    QString asked;
    // Empty when no family of the list matches, and contains must then be false.
    std::optional<QString> family;
};

class FamilyNameIndexTest : public testing::TestWithParam<FamilyNameRow>
{
};

TEST_P(FamilyNameIndexTest, FindsTheFamilyThatTheNameStandsFor)
{
    // Two entries differ only in letter case, with Noto SANS first, so the rows can tell an exact
    // match from a match by case.
    const TFamilyNameIndex index(
        { u"DejaVu Sans"_s, u"Noto SANS"_s, u"Noto Sans"_s, u"Caf\u00E9 Serif"_s });
    EXPECT_EQ(index.familyNamed(GetParam().asked), GetParam().family);
    EXPECT_EQ(index.contains(GetParam().asked), GetParam().family.has_value());
}

// An exact spelling beats list order: Noto Sans gives itself although Noto SANS stands earlier,
// while noto sans, spelled like neither, gives Noto SANS. Names match as a whole, so DejaVu or a
// trailing blank finds nothing.
INSTANTIATE_TEST_SUITE_P(Names, FamilyNameIndexTest,
    testing::Values(FamilyNameRow { "SameSpelling", u"DejaVu Sans"_s, u"DejaVu Sans"_s },
        FamilyNameRow { "OtherCase", u"dejavu SANS"_s, u"DejaVu Sans"_s },
        FamilyNameRow { "SameSpellingBeatsAnEarlierOtherCase", u"Noto Sans"_s, u"Noto Sans"_s },
        FamilyNameRow { "FirstOfTwoCaseSpellings", u"noto sans"_s, u"Noto SANS"_s },
        FamilyNameRow { "AccentedLetterInOtherCase", u"CAF\u00C9 SERIF"_s, u"Caf\u00E9 Serif"_s },
        FamilyNameRow { "PartOfAName", u"DejaVu"_s, std::nullopt },
        FamilyNameRow { "TrailingBlank", u"DejaVu Sans "_s, std::nullopt },
        FamilyNameRow { "Empty", QString(), std::nullopt }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

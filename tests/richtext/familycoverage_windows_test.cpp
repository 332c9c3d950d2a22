// What GDI says a family draws, with the faces every Wine prefix holds: a
// symbol face, whose pictures Qt would take for letters, claims none.
#include "familycoverage.h"
#include "rownames.h"

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

struct TWindowsFaceCase
{
    const char *name;
    QString family;
    QString text;
    bool covers;
};

class WindowsCoversTest : public testing::TestWithParam<TWindowsFaceCase>
{
};

TEST_P(WindowsCoversTest, FamilyCoversOnlyWhatItsFaceDrawsAsText)
{
    const TFamilyCoverage coverage;
    EXPECT_EQ(coverage.covers(GetParam().family, GetParam().text), GetParam().covers);
}

INSTANTIATE_TEST_SUITE_P(WineFaces, WindowsCoversTest,
    testing::Values(
        TWindowsFaceCase { "SymbolFaceWritesNoLetter", u"Wingdings"_s, u"Wingdings"_s, false },
        TWindowsFaceCase { "SymbolFaceOfGreekPictures", u"Symbol"_s, u"Symbol"_s, false },
        TWindowsFaceCase { "TextFaceWritesItsName", u"Tahoma"_s, u"Tahoma"_s, true },
        TWindowsFaceCase { "TextFaceInOtherCase", u"tahoma"_s, u"Tahoma"_s, true },
        // Qt cannot load the face to measure a sample with.
        TWindowsFaceCase { "ColourBitmapFace", u"Noto Color Emoji"_s, u"#"_s, false },
        TWindowsFaceCase { "GreekOfATextFace", u"DejaVu Sans"_s, u"\u03B1\u03B2\u03B3"_s, true },
        TWindowsFaceCase { "BeyondTheLongestFaceName",
            u"DejaVu Sans With A Name Too Long For GDI"_s, u"a"_s, false }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

// Which families Qt can load on Windows, asked of GDI with the faces every
// Wine prefix holds and the host's colour emoji face, whose outline metrics
// GDI does not give.
#include "familynames.h"
#include "pastedtext.h"
#include "rownames.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

struct TLoadableCase
{
    const char *name;
    QString family;
    bool loadable;
};

class LoadableFamilyTest : public testing::TestWithParam<TLoadableCase>
{
};

TEST_P(LoadableFamilyTest, OnlyAFaceWithOutlineMetricsIsLoaded)
{
    EXPECT_EQ(isLoadableFamily(GetParam().family), GetParam().loadable);
}

INSTANTIATE_TEST_SUITE_P(WineFaces, LoadableFamilyTest,
    testing::Values(TLoadableCase { "TrueTypeFace", u"DejaVu Sans"_s, true },
        TLoadableCase { "SymbolFace", u"Wingdings"_s, true },
        TLoadableCase { "ColourBitmapsOnly", u"Noto Color Emoji"_s, false },
        TLoadableCase { "UnknownNameGetsAnotherFace", u"No Such Family Here"_s, true }),
    zindle::test::kRowName);

// A paste that names such a face keeps its text and the faces Qt can load.
TEST(PastedFacesTest, AFaceQtCannotLoadIsLeftOut)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const TPastedText pasted { u"ab"_s,
        { TPastedRun { 1, { { u"Noto Color Emoji"_s }, 12 } },
            TPastedRun { 1, { { u"Noto Color Emoji"_s, u"DejaVu Sans"_s }, 14 } } } };
    insertPastedText(cursor, pasted);

    EXPECT_EQ(document.toPlainText(), u"ab"_s);
    QTextCursor at(&document);
    at.setPosition(1);
    EXPECT_TRUE(at.charFormat().fontFamilies().toStringList().isEmpty());
    EXPECT_EQ(at.charFormat().fontPointSize(), 12);
    at.setPosition(2);
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList(), QStringList { u"DejaVu Sans"_s });
    EXPECT_EQ(at.charFormat().fontPointSize(), 14);
}

} // namespace

} // namespace zindle

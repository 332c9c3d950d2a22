// Which characters a family draws, and the sample of its own script, on the
// fonts of this machine.
#include "familycoverage.h"
#include "fontfamilies.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringView>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

struct TCoverageCase
{
    const char *name;
    QString family;
    QString text;
    bool covers;
};

void PrintTo(const TCoverageCase &row, std::ostream *out)
{
    *out << row.name;
}

class CoversTest : public testing::TestWithParam<TCoverageCase>
{
};

TEST_P(CoversTest, FamilyCoversTheTextWhenItDrawsEveryCharacter)
{
    const TFamilyCoverage coverage;
    EXPECT_EQ(coverage.covers(GetParam().family, GetParam().text), GetParam().covers);
}

INSTANTIATE_TEST_SUITE_P(Families, CoversTest,
    testing::Values(TCoverageCase { "ItsOwnName", u"DejaVu Sans"_s, u"DejaVu Sans"_s, true },
        TCoverageCase { "FamilyInOtherCase", u"dejavu sans"_s, u"DejaVu Sans"_s, true },
        TCoverageCase { "WhiteSpaceDoesNotCount", u"DejaVu Sans"_s, u"a\u3000b\tc"_s, true },
        TCoverageCase { "LetterItLacks", u"DejaVu Sans"_s, u"a\u4E2D"_s, false },
        TCoverageCase { "NoSuchFamily", u"No Such Family Anywhere"_s, u"abc"_s, false },
        TCoverageCase { "NothingToDraw", u"DejaVu Sans"_s, QString(), true }),
    [](const testing::TestParamInfo<TCoverageCase> &info) { return std::string(info.param.name); });

// Every character of a sample is the family's own, drawn by the face Qt
// picks for it, and none is a Latin letter (which would say nothing about
// a face for another script).
void expectSampleOfTheFamily(const TFamilyCoverage &coverage, const QString &family)
{
    const QString sample = coverage.sample(family);
    ASSERT_FALSE(sample.isEmpty()) << qPrintable(family);
    EXPECT_TRUE(coverage.covers(family, sample)) << qPrintable(family);
    QFont face(family);
    face.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(face);
    for (const char32_t c : QStringView(sample).toUcs4()) {
        EXPECT_TRUE(metrics.inFontUcs4(c)) << qPrintable(family) << " U+" << std::hex << quint32(c);
        EXPECT_NE(QChar::script(c), QChar::Script_Latin)
            << qPrintable(family) << " U+" << std::hex << quint32(c);
    }
}

TEST(FamilySampleTest, TextFaceShowsAnotherScriptItDraws)
{
    expectSampleOfTheFamily(TFamilyCoverage(), u"DejaVu Sans"_s);
}

TEST(FamilySampleTest, NoSuchFamilyHasNoSample)
{
    EXPECT_TRUE(TFamilyCoverage().sample(u"No Such Family Anywhere"_s).isEmpty());
}

// The faces of one script, the symbol and emoji faces of a desktop: each
// that cannot draw its own name shows a sample of what it does draw.
TEST(FamilySampleTest, EveryFamilyThatCannotDrawItsNameHasASample)
{
    const TFamilyCoverage coverage;
    int without = 0;
    for (const QString &family : installedFamilies()) {
        if (coverage.covers(family, family))
            continue;
        ++without;
        expectSampleOfTheFamily(coverage, family);
    }
    if (without == 0)
        GTEST_SKIP() << "every installed family draws its own name";
    std::cout << without << " families cannot draw their own name\n";
}

} // namespace

} // namespace zindle

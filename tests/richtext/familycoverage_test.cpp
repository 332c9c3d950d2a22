// Which characters a family draws, and the sample of its own script, on the
// fonts of this machine.
#include "familycoverage.h"
#include "fontfamilies.h"
#include "rownames.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringView>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

struct TCoverageCase
{
    const char *name;
    QString family;
    QString text;
    bool covers;
};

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
    zindle::test::kRowName);

QFont faceAlone(const QString &family)
{
    QFont face(family);
    face.setStyleStrategy(QFont::NoFontMerging);
    return face;
}

// Every character of a sample is drawn by the face itself, and none is a
// Latin letter (which would say nothing about a face for another script)
// unless the face draws it as a picture of its own: a symbol face.
void expectSampleOfTheFamily(const TFamilyCoverage &coverage, const QString &family)
{
    const QFont face = faceAlone(family);
    const QString sample = coverage.sample(face);
    ASSERT_FALSE(sample.isEmpty()) << qPrintable(family);
    const QFontMetrics metrics(face);
    const bool symbolFace = QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
    for (const char32_t c : QStringView(sample).toUcs4()) {
        EXPECT_TRUE(metrics.inFontUcs4(c)) << qPrintable(family) << " U+" << std::hex << quint32(c);
        EXPECT_TRUE(symbolFace || QChar::script(c) != QChar::Script_Latin)
            << qPrintable(family) << " U+" << std::hex << quint32(c);
    }
}

TEST(FamilySampleTest, TextFaceShowsAnotherScriptItDraws)
{
    expectSampleOfTheFamily(TFamilyCoverage(), u"DejaVu Sans"_s);
}

TEST(FamilySampleTest, NoSuchFamilyHasNoSample)
{
    EXPECT_TRUE(TFamilyCoverage().sample(faceAlone(u"No Such Family Anywhere"_s)).isEmpty());
}

// The faces of one script, the symbol and emoji faces of a desktop: what a
// face that cannot draw its own name shows instead is drawn by the face. Qt
// shapes some scripts only with OpenType tables that some faces lack; such a
// face draws nothing of its script, and shows no sample.
TEST(FamilySampleTest, EverySampleOfAFamilyThatCannotDrawItsNameIsDrawnByIt)
{
    const TFamilyCoverage coverage;
    int withSample = 0;
    int without = 0;
    for (const QString &family : installedFamilies()) {
        if (coverage.covers(family, family))
            continue;
        if (coverage.sample(faceAlone(family)).isEmpty()) {
            ++without;
            continue;
        }
        ++withSample;
        expectSampleOfTheFamily(coverage, family);
    }
    std::cout << withSample << " families show a sample, " << without
              << " cannot draw their name nor a sample\n";
    if (withSample == 0)
        GTEST_SKIP() << "every installed family draws its own name";
}

} // namespace

} // namespace zindle

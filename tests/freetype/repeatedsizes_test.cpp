// Skipping a repeated size request changes no pixel: a document whose
// characters take turns between faces and between sizes over and under the
// size at which Qt draws outlines is drawn once with FreeType answering every
// request and once with the repeated ones skipped.
#include "repeatedsizes.h"
#include "rownames.h"
#include "turnsofsizes.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using test::TFacesRow;

class RepeatedSizes : public testing::TestWithParam<TFacesRow>
{
protected:
    void SetUp() override
    {
        for (const QString &family : GetParam().families) {
            // A family that several foundries install is named with one.
            if (QFontInfo(QFont(family)).family().section(u" ["_s, 0, 0) != family)
                GTEST_SKIP() << "font not installed: " << family.toStdString();
        }
    }

    void TearDown() override { setRepeatedSizeRequestsSkipped(true); }
};

TEST_P(RepeatedSizes, SkippingThemDrawsTheSamePixels)
{
    setRepeatedSizeRequestsSkipped(false);
    const QImage answered = test::drawnTurnsOnAThreadOfItsOwn(GetParam());
    setRepeatedSizeRequestsSkipped(true);
    const qint64 skippedBefore = skippedSizeRequests();
    const QImage skipped = test::drawnTurnsOnAThreadOfItsOwn(GetParam());

    EXPECT_GT(skippedSizeRequests(), skippedBefore) << "no request was repeated";
    ASSERT_FALSE(answered.isNull());
    EXPECT_EQ(skipped, answered);
}

INSTANTIATE_TEST_SUITE_P(Faces, RepeatedSizes,
    testing::Values(test::hintedTrueTypeFaces(),
        TFacesRow { "LiberationAndNoto",
            { u"Liberation Serif"_s, u"Liberation Sans"_s, u"Noto Sans"_s, u"Noto Serif"_s },
            u"Quizdeltagerne spiste jordbær"_s },
        TFacesRow { "PostScriptOutlinesBetween", { u"Nimbus Roman"_s, u"DejaVu Sans"_s, u"C059"_s },
            u"Sphinx of black quartz"_s },
        TFacesRow { "ColourBitmapsBetween", { u"DejaVu Serif"_s, u"Noto Color Emoji"_s },
            u"a\u2764b\u263Ac\u2615d"_s }),
    zindle::test::kRowName);

// The program that draws the hinted faces' turns into a PNG named by its one
// argument, in a process of its own, and prints "skipped=N".
std::pair<QImage, qint64> drawnByAProgram(const QString &path, bool everyRequest)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QString::fromLatin1(kEverySizeRequestVariable));
    if (everyRequest)
        environment.insert(QString::fromLatin1(kEverySizeRequestVariable), u"1"_s);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZINDLE_DRAWTURNS_PROGRAM), { path });
    if (!program.waitForFinished(120000) || program.exitCode() != 0) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    const QByteArray output = program.readAllStandardOutput().trimmed();
    if (!output.startsWith("skipped="))
        return {};
    return { QImage(path), output.mid(8).toLongLong() };
}

TEST(EverySizeRequestVariable, SendsEveryRequestToFreeTypeAndDrawsTheSamePixels)
{
    if (!repeatedSizeRequestsSkippable())
        GTEST_SKIP() << "this FreeType, or the environment, has every request answered";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const auto [skippedImage, skipped] = drawnByAProgram(folder.filePath(u"skipped.png"_s), false);
    const auto [answeredImage, answered]
        = drawnByAProgram(folder.filePath(u"answered.png"_s), true);

    ASSERT_FALSE(skippedImage.isNull());
    ASSERT_FALSE(answeredImage.isNull());
    EXPECT_GT(skipped, 0) << "no request was repeated";
    EXPECT_EQ(answered, 0) << "the variable left the skipping on";
    EXPECT_EQ(skippedImage, answeredImage);
}

} // namespace

} // namespace zindle

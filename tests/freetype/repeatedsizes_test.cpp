// Skipping a repeated size request changes no pixel: a document whose
// characters take turns between faces and between sizes over and under the
// size at which Qt draws outlines is drawn once with FreeType answering every
// request and once with the repeated ones skipped.
#include "repeatedsizes.h"
#include "styleddocument.h"

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

struct TFacesRow
{
    const char *name;
    QStringList families;
    QString word;
};

void PrintTo(const TFacesRow &row, std::ostream *out)
{
    *out << row.name;
}

// Points over 24 are over 64 device pixels at twice the screen's density:
// those glyphs are drawn as outlines, the others from Qt's glyph cache.
constexpr double kPoints[] = { 9, 30, 14, 48, 11, 72, 25 };

std::unique_ptr<QTextDocument> turnsOfFacesAndSizes(const TFacesRow &row)
{
    std::vector<test::TPiece> pieces;
    std::size_t turn = 0;
    for (int repeat = 0; repeat < 6; ++repeat) {
        for (const QChar character : row.word) {
            const QString family = row.families.at(qsizetype(turn) % row.families.size());
            const double points = kPoints[turn % std::size(kPoints)];
            pieces.push_back({ QString(character), family, points });
            ++turn;
        }
        pieces.push_back({ u" "_s, {}, 0 });
    }
    return test::styledDocument(pieces);
}

QImage drawn(const TFacesRow &row)
{
    const auto document = turnsOfFacesAndSizes(row);
    document->setTextWidth(600);
    const QSizeF size = document->size();
    QImage image(qCeil(size.width() * 2), qCeil(size.height() * 2), QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    document->drawContents(&painter);
    return image;
}

// Qt keeps its font engines and FreeType faces per thread: on a thread of
// its own, a drawing starts with no face loaded and no glyph cached, so that
// two drawings load the same glyphs in the same order.
QImage drawnOnAThreadOfItsOwn(const TFacesRow &row)
{
    QImage image;
    std::unique_ptr<QThread> thread(QThread::create([&] { image = drawn(row); }));
    thread->start();
    thread->wait();
    return image;
}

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
    const QImage answered = drawnOnAThreadOfItsOwn(GetParam());
    setRepeatedSizeRequestsSkipped(true);
    const qint64 skippedBefore = skippedSizeRequests();
    const QImage skipped = drawnOnAThreadOfItsOwn(GetParam());

    EXPECT_GT(skippedSizeRequests(), skippedBefore) << "no request was repeated";
    ASSERT_FALSE(answered.isNull());
    EXPECT_EQ(skipped, answered);
}

INSTANTIATE_TEST_SUITE_P(Faces, RepeatedSizes,
    testing::Values(TFacesRow { "HintedTrueType",
                        { u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s },
                        u"Hamburgefonstiv ÅÉß 0123"_s },
        TFacesRow { "LiberationAndNoto",
            { u"Liberation Serif"_s, u"Liberation Sans"_s, u"Noto Sans"_s, u"Noto Serif"_s },
            u"Quizdeltagerne spiste jordbær"_s },
        TFacesRow { "PostScriptOutlinesBetween", { u"Nimbus Roman"_s, u"DejaVu Sans"_s, u"C059"_s },
            u"Sphinx of black quartz"_s },
        TFacesRow { "ColourBitmapsBetween", { u"DejaVu Serif"_s, u"Noto Color Emoji"_s },
            u"a\u2764b\u263Ac\u2615d"_s }),
    [](const testing::TestParamInfo<TFacesRow> &info) { return info.param.name; });

} // namespace

} // namespace zindle

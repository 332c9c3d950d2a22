/*
 * Builds a document whose characters cycle through families and sizes, then paints it into an
 * image. One running counter picks both the family and the size of a character, so the same row
 * gives the same sequence of requests on each call. The drawing happens on the calling thread, and
 * the threaded variant runs that same function elsewhere and waits for its result.
 */
#include "turnsofsizes.h"

#include "styleddocument.h"

#include <QPainter>
#include <QTextDocument>
#include <QThread>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle::test {

namespace {

// Points over 24 are over 64 device pixels at twice the screen's density:
// those glyphs are drawn as outlines, the others from Qt's glyph cache.
constexpr double kPoints[] = { 9, 30, 14, 48, 11, 72, 25 };

std::unique_ptr<QTextDocument> turnsOfFacesAndSizes(const TFacesRow &row)
{
    std::vector<TPiece> pieces;
    std::size_t turn = 0;
    for (int repeat = 0; repeat < 6; ++repeat) {
        for (const QChar character : row.word) {
            // The counter is not reset between repeats, so with three families and seven sizes a
            // pairing returns only after 21 characters: turn 8 takes family 2 and size 30.
            const QString family
                = row.families.at(static_cast<qsizetype>(turn) % row.families.size());
            const double points = kPoints[turn % std::size(kPoints)];
            pieces.push_back({ QString(character), family, points });
            ++turn;
        }
        pieces.push_back({ u" "_s, {}, 0 });
    }
    return styledDocument(pieces);
}

} // namespace

TFacesRow hintedTrueTypeFaces()
{
    return { "HintedTrueType", { u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s },
        u"Hamburgefonstiv ÅÉß 0123"_s };
}

QImage drawnTurns(const TFacesRow &row)
{
    const auto document = turnsOfFacesAndSizes(row);
    document->setTextWidth(600);
    const QSizeF size = document->size();
    // The layout is measured in logical units, so 600 across needs 1200 pixels; the device pixel
    // ratio set next makes the painter scale to match.
    QImage image(qCeil(size.width() * 2), qCeil(size.height() * 2), QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    document->drawContents(&painter);
    return image;
}

QImage drawnTurnsOnAThreadOfItsOwn(const TFacesRow &row)
{
    QImage image;
    // The lambda writes to a local by reference, so the wait must finish before the image is
    // returned.
    std::unique_ptr<QThread> thread(QThread::create([&] { image = drawnTurns(row); }));
    thread->start();
    thread->wait();
    return image;
}

} // namespace zindle::test

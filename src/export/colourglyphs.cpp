#include "colourglyphs.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace zindle {

namespace {

// Whether a face draws its glyphs from colour bitmaps: it has the index of
// such bitmaps (CBLC, as Noto Color Emoji) or Apple's bitmap table (sbix).
// Reading a table copies it, so the answer is kept per face.
class TColourFaces
{
public:
    bool isColourBitmap(const QRawFont &font)
    {
        const QString key = font.familyName() + u'\n' + font.styleName();
        const auto known = FKnown.constFind(key);
        if (known != FKnown.cend())
            return *known;
        const bool colour = !font.fontTable("CBLC").isEmpty() || !font.fontTable("sbix").isEmpty();
        FKnown.insert(key, colour);
        return colour;
    }

private:
    QHash<QString, bool> FKnown;
};

// The rectangle, grown to whole device pixels of the picture.
QRectF onPixelGrid(const QRectF &rect, qreal devicePixelRatio)
{
    const qreal left = std::floor(rect.left() * devicePixelRatio) / devicePixelRatio;
    const qreal top = std::floor(rect.top() * devicePixelRatio) / devicePixelRatio;
    const qreal right = std::ceil(rect.right() * devicePixelRatio) / devicePixelRatio;
    const qreal bottom = std::ceil(rect.bottom() * devicePixelRatio) / devicePixelRatio;
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void drawRunAsPicture(
    QPainter &painter, const QGlyphRun &run, const QPointF &origin, qreal devicePixelRatio)
{
    // A bitmap glyph may reach a little past the metrics' box.
    const qreal margin = 2;
    const QRectF box = onPixelGrid(
        run.boundingRect().translated(origin).adjusted(-margin, -margin, margin, margin),
        devicePixelRatio);
    if (box.isEmpty())
        return;
    QImage picture(qCeil(box.width() * devicePixelRatio), qCeil(box.height() * devicePixelRatio),
        QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);
    {
        QPainter glyphs(&picture);
        glyphs.setRenderHint(QPainter::Antialiasing);
        glyphs.setRenderHint(QPainter::TextAntialiasing);
        glyphs.setPen(Qt::black);
        glyphs.drawGlyphRun(origin - box.topLeft(), run);
    }
    painter.drawImage(box, picture);
}

void drawColourRunsOfLine(TColourFaces &faces, QPainter &painter, const QTextLine &line,
    const QPointF &origin, qreal devicePixelRatio)
{
    for (const QGlyphRun &run : line.glyphRuns()) {
        if (faces.isColourBitmap(run.rawFont()))
            drawRunAsPicture(painter, run, origin, devicePixelRatio);
    }
}

} // namespace

void drawColourGlyphsAsPictures(
    const QTextDocument &laidOut, QPainter &painter, const QRectF &area, qreal devicePixelRatio)
{
    TColourFaces faces;
    painter.save();
    painter.translate(-area.topLeft());
    painter.setClipRect(area);
    // The blocks, and the lines of a block, go down the page one after
    // another: the lines that meet the area are found by halving, not by
    // reading every line above them for every page of a long text.
    for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF origin = layout->position();
        if (origin.y() > area.bottom())
            break;
        const auto endsAbove = [&](int i) {
            const QTextLine line = layout->lineAt(i);
            return origin.y() + line.y() + line.height() < area.top();
        };
        // The first line that reaches into the area, halving by hand: the
        // ranges' partition_point over a view of numbers does not build with
        // every standard library that clang is used with.
        int first = 0;
        for (int count = layout->lineCount(); count > 0;) {
            const int half = count / 2;
            if (endsAbove(first + half)) {
                first += half + 1;
                count -= half + 1;
            } else {
                count = half;
            }
        }
        for (int i = first; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (origin.y() + line.y() > area.bottom())
                break;
            drawColourRunsOfLine(faces, painter, line, origin, devicePixelRatio);
        }
    }
    painter.restore();
}

} // namespace zindle

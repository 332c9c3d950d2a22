#include "documentpng.h"

#include "exportprogress.h"
#include "laidoutdocument.h"

#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QWaitCondition>
#include <QtMath>
#include <cmath>
#include <csetjmp>
#include <memory>
#include <png.h>
#include <utility>
#include <vector>

namespace zindle {

namespace {

void appendToBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

void flushNothing(png_structp) { }

// libpng reports an error by a long jump to the target set last. Every call
// into it sets that target in a frame of its own holding no C++ object, so
// that the jump skips no destructor.
bool writeHeader(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height,
    png_uint_32 pixelsPerMetre)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
    // Text on white is long runs of equal bytes, which zlib packs best left
    // unfiltered; measured on 100,000 characters, no filter at level 3 is
    // three times as fast as libpng's adaptive filters at level 6, and the
    // file is smaller. Compressing now takes longer than drawing (the rows
    // are compressed beside the drawing), and level 2 takes some 13 % less
    // time than level 3 for a file 3.5 % larger.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 2);
    png_write_info(png, info);
    return true;
}

bool writeRows(png_structp png, png_bytepp rows, png_uint_32 count)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_rows(png, rows, count);
    return true;
}

bool writeEnd(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_end(png, info);
    return true;
}

class TPngWriter
{
public:
    explicit TPngWriter(QByteArray &bytes)
        : FPng(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr))
        , FInfo(FPng ? png_create_info_struct(FPng) : nullptr)
    {
        if (FPng)
            png_set_write_fn(FPng, &bytes, appendToBytes, flushNothing);
    }
    ~TPngWriter() { png_destroy_write_struct(&FPng, &FInfo); }
    TPngWriter(const TPngWriter &) = delete;
    TPngWriter &operator=(const TPngWriter &) = delete;

    bool isValid() const { return FPng && FInfo; }
    png_structp png() const { return FPng; }
    png_infop info() const { return FInfo; }

private:
    png_structp FPng;
    png_infop FInfo;
};

// Compresses the rows of the bands handed to it on a thread of its own, while
// the next band is drawn: compressing a band takes about as long as drawing
// it. It holds one band waiting besides the one it writes.
class TRowWriter
{
public:
    explicit TRowWriter(png_structp png)
        : FPng(png)
        , FThread(QThread::create([this] { run(); }))
    {
        FThread->start();
    }
    ~TRowWriter() { finish(); }
    TRowWriter(const TRowWriter &) = delete;
    TRowWriter &operator=(const TRowWriter &) = delete;

    // Hands over the first count rows of an RGB888 band; false once a write
    // failed.
    bool write(QImage band, int count)
    {
        QMutexLocker lock(&FMutex);
        while (!FWaiting.isNull() && !FFailed)
            FChanged.wait(&FMutex);
        if (FFailed)
            return false;
        FWaiting = std::move(band);
        FWaitingRows = count;
        FChanged.wakeAll();
        return true;
    }

    // Waits until every band handed over is written; false if one failed.
    bool finish()
    {
        {
            QMutexLocker lock(&FMutex);
            FFinishing = true;
            FChanged.wakeAll();
        }
        FThread->wait();
        return !FFailed;
    }

private:
    void run()
    {
        std::vector<png_bytep> rows;
        for (;;) {
            QImage band;
            int count = 0;
            {
                QMutexLocker lock(&FMutex);
                while (FWaiting.isNull() && !FFinishing)
                    FChanged.wait(&FMutex);
                if (FWaiting.isNull())
                    return;
                band = std::exchange(FWaiting, QImage());
                count = FWaitingRows;
                FChanged.wakeAll();
            }
            rows.resize(std::size_t(count));
            for (int i = 0; i < count; ++i)
                rows[std::size_t(i)] = const_cast<png_bytep>(band.constScanLine(i));
            if (!writeRows(FPng, rows.data(), png_uint_32(count))) {
                QMutexLocker lock(&FMutex);
                FFailed = true;
                FChanged.wakeAll();
                return;
            }
        }
    }

    png_structp FPng;
    QMutex FMutex;
    QWaitCondition FChanged;
    QImage FWaiting;
    int FWaitingRows = 0;
    bool FFinishing = false;
    bool FFailed = false;
    std::unique_ptr<QThread> FThread;
};

// Draws the band of device rows [top, top + band.height()) of the picture.
// reach: how far beyond its line's box a glyph may reach (tallestLine()).
void drawBand(
    const QTextDocument &laidOut, QImage &band, int top, qreal devicePixelRatio, qreal reach)
{
    band.fill(Qt::white);
    QPainter painter(&band);
    const QSizeF logical = band.deviceIndependentSize();
    drawOnWhite(laidOut, painter, QRectF(QPointF(0, top / devicePixelRatio), logical), reach);
}

} // namespace

namespace {

// The device rows [starts.first(), bottom) of the picture as PNG data, drawn
// a band at a time; a band never crosses one of starts, so that the rows
// of a page are drawn in the same bands whether the page is a file of its
// own or part of the whole picture: a glyph cut by a band's edge may differ
// by a shade in its outermost pixels from the same glyph drawn whole.
QByteArray pngOfRows(const QTextDocument &laidOut, qreal devicePixelRatio, const QList<int> &starts,
    int bottom, TExportProgress *progress)
{
    const QSize pixels = devicePixelSize(laidOut, devicePixelRatio);
    const int width = pixels.width();
    const int top = starts.first();
    const int height = bottom - top;
    if (height <= 0)
        return {};

    QByteArray bytes;
    TPngWriter writer(bytes);
    constexpr qreal kInchesPerMetre = 1 / 0.0254;
    const auto pixelsPerMetre = png_uint_32(std::lround(96 * devicePixelRatio * kInchesPerMetre));
    if (!writer.isValid()
        || !writeHeader(
            writer.png(), writer.info(), png_uint_32(width), png_uint_32(height), pixelsPerMetre))
        return {};

    // The raster engine fills glyphs into RGB32 with span functions of its
    // own; into other formats it converts every span, and hands every large
    // fill, as a glyph drawn as an outline is, to a thread pool whose
    // hand-over costs more than the fill. The pixels are the same.
    QImage band(width, qMin(kPngBandRows, height), QImage::Format_RGB32);
    if (band.isNull())
        return {};
    band.setDevicePixelRatio(devicePixelRatio);
    const qreal reach = tallestLine(laidOut);
    TRowWriter rowWriter(writer.png());
    qsizetype next = 1;
    for (int row = top; row < bottom;) {
        if (progress && progress->isCancelled())
            return {};
        while (next < starts.size() && starts.at(next) <= row)
            ++next;
        const int end = next < starts.size() ? qMin(bottom, starts.at(next)) : bottom;
        drawBand(laidOut, band, row, devicePixelRatio, reach);
        const int count = qMin(band.height(), end - row);
        // The file's rows are three bytes a pixel.
        QImage rgb = band.convertedTo(QImage::Format_RGB888);
        if (rgb.isNull() || !rowWriter.write(std::move(rgb), count))
            return {};
        row += count;
        if (progress)
            progress->advance(qreal(row) / pixels.height());
    }
    if (!rowWriter.finish() || !writeEnd(writer.png(), writer.info()))
        return {};
    return bytes;
}

} // namespace

QByteArray documentPng(const QTextDocument &laidOut, qreal devicePixelRatio)
{
    return pngOfRows(laidOut, devicePixelRatio, pngPageTops(laidOut, devicePixelRatio, kPngMaxRows),
        devicePixelSize(laidOut, devicePixelRatio).height(), nullptr);
}

QByteArray documentPngRows(const QTextDocument &laidOut, qreal devicePixelRatio, int top,
    int bottom, TExportProgress *progress)
{
    return pngOfRows(laidOut, devicePixelRatio, { top }, bottom, progress);
}

QList<int> pngPageTops(const QTextDocument &laidOut, qreal devicePixelRatio, int maxRows)
{
    const int height = devicePixelSize(laidOut, devicePixelRatio).height();
    // A page starts on a whole logical pixel: the text is drawn there just
    // as in the whole picture, whose glyphs are placed in logical pixels.
    const auto rowOf = [devicePixelRatio](qreal y) { return qFloor(qFloor(y) * devicePixelRatio); };
    const int longestCut = rowOf(maxRows / devicePixelRatio);
    QList<int> tops { 0 };
    // The top row of the last line seen that starts below the page's top.
    int lastLineTop = 0;
    const auto startPageBefore = [&](int row) {
        while (row - tops.last() > maxRows)
            tops << (lastLineTop > tops.last() ? lastLineTop : tops.last() + longestCut);
    };
    for (QTextBlock block = laidOut.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const qreal blockTop = layout->position().y();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const int lineTop = rowOf(blockTop + layout->lineAt(i).y());
            if (lineTop <= tops.last())
                continue;
            startPageBefore(lineTop);
            lastLineTop = lineTop;
        }
    }
    startPageBefore(height);
    return tops;
}

} // namespace zindle

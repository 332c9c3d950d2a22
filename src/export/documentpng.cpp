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
#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <functional>
#include <iterator>
#include <memory>
#include <png.h>
#include <utility>
#include <vector>
#include <zlib.h>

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
    int colourType, png_uint_32 pixelsPerMetre)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, width, height, 8, colourType, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, PNG_RESOLUTION_METER);
    // Text on white is long runs of equal bytes, which zlib packs best left
    // unfiltered and looking for runs only: measured on 100,000 characters,
    // that takes a fifth less time than zlib's usual search at level 2, and
    // the file is 8 % smaller. Compressing goes on beside the drawing and
    // takes nearly as long.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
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

// How a picture's pixels are written: one byte each where every pixel is a
// grey, as text on white nearly always is, three otherwise. A grey picture
// has a third of the bytes to compress, and compressing took longer than
// drawing; the pixels are the same either way.
enum class TPixelKind { Grey, Colour };

// The first count rows of an RGB32 band as the file's rows; null when a grey
// picture meets a pixel that has colour.
QImage fileRows(const QImage &band, int count, TPixelKind kind)
{
    if (kind == TPixelKind::Colour)
        return band.convertedTo(QImage::Format_RGB888);
    QImage rows(band.width(), count, QImage::Format_Grayscale8);
    if (rows.isNull())
        return rows;
    const int width = band.width();
    for (int y = 0; y < count; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(band.constScanLine(y));
        uchar *out = rows.scanLine(y);
        // A grey pixel has equal red, green and blue bytes. The whole row is
        // looked at before the answer, which lets the compiler take many
        // pixels at once.
        QRgb differences = 0;
        for (int x = 0; x < width; ++x) {
            differences |= in[x] ^ (in[x] >> 8);
            out[x] = uchar(in[x]);
        }
        if (differences & 0xffff)
            return {};
    }
    return rows;
}

// Turns the drawn bands handed to it into the file's rows and compresses
// them on a thread of its own, while the next band is drawn. It holds one
// band waiting besides the one it writes.
class TRowWriter
{
public:
    TRowWriter(png_structp png, TPixelKind kind)
        : FPng(png)
        , FKind(kind)
        , FThread(QThread::create([this] { run(); }))
    {
        FThread->start();
    }
    ~TRowWriter() { finish(); }
    TRowWriter(const TRowWriter &) = delete;
    TRowWriter &operator=(const TRowWriter &) = delete;

    // Hands over the first count rows of an RGB32 band, which the writer lets
    // go of as soon as it has the file's rows; false once a write failed or
    // a grey picture met colour.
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

    // Whether the writing stopped at a pixel with colour in a grey picture.
    bool metColour() const
    {
        QMutexLocker lock(&FMutex);
        return FMetColour;
    }

private:
    void run()
    {
        std::vector<png_bytep> rowStarts;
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
            const QImage rows = fileRows(band, count, FKind);
            band = QImage();
            if (rows.isNull() || !writeImageRows(rows, count, rowStarts)) {
                QMutexLocker lock(&FMutex);
                FFailed = true;
                FMetColour = rows.isNull() && FKind == TPixelKind::Grey;
                FChanged.wakeAll();
                return;
            }
        }
    }

    // rowStarts: room for the rows' addresses, kept from band to band.
    bool writeImageRows(const QImage &rows, int count, std::vector<png_bytep> &rowStarts)
    {
        rowStarts.resize(std::size_t(count));
        for (int i = 0; i < count; ++i)
            rowStarts[std::size_t(i)] = const_cast<png_bytep>(rows.constScanLine(i));
        return writeRows(FPng, rowStarts.data(), png_uint_32(count));
    }

    png_structp FPng;
    const TPixelKind FKind;
    mutable QMutex FMutex;
    QWaitCondition FChanged;
    QImage FWaiting;
    int FWaitingRows = 0;
    bool FFinishing = false;
    bool FFailed = false;
    bool FMetColour = false;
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

// Bands to draw into, one at a time: the writer may still hold the two drawn
// last, the one waiting and the one it turns into rows.
class TBands
{
public:
    TBands(int width, int height, qreal devicePixelRatio)
    {
        for (QImage &band : FBands) {
            band = QImage(width, height, QImage::Format_RGB32);
            band.setDevicePixelRatio(devicePixelRatio);
        }
    }

    bool isValid() const
    {
        return std::none_of(std::begin(FBands), std::end(FBands), std::mem_fn(&QImage::isNull));
    }

    // A band nobody else holds, so that drawing into it copies nothing.
    QImage &free()
    {
        for (QImage &band : FBands) {
            if (band.isDetached()) {
                // The writer read the band's pixels before it let go of
                // the band; the drawing that follows must not come first.
                std::atomic_thread_fence(std::memory_order_acquire);
                return band;
            }
        }
        return FBands[0];
    }

private:
    QImage FBands[3];
};

// What drawing the rows as one kind of picture gave.
struct TRows
{
    QByteArray png;
    // A grey picture met a pixel with colour and was given up; its progress
    // was told up to reachedRow.
    bool metColour = false;
    int reachedRow = 0;
};

// The device rows [starts.first(), bottom) of the picture as PNG data, drawn
// a band at a time; a band never crosses one of starts, so that the rows
// of a page are drawn in the same bands whether the page is a file of its
// own or part of the whole picture: a glyph cut by a band's edge may differ
// by a shade in its outermost pixels from the same glyph drawn whole.
// reported: the rows whose progress was told already, by an attempt given up.
TRows pngOfRowsAs(TPixelKind kind, const QTextDocument &laidOut, qreal devicePixelRatio,
    const QList<int> &starts, int bottom, TExportProgress *progress, int reported)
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
    const int colourType = kind == TPixelKind::Grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB;
    if (!writer.isValid()
        || !writeHeader(writer.png(), writer.info(), png_uint_32(width), png_uint_32(height),
            colourType, pixelsPerMetre))
        return {};

    // The raster engine fills glyphs into RGB32 with span functions of its
    // own; into other formats it converts every span, and hands every large
    // fill, as a glyph drawn as an outline is, to a thread pool whose
    // hand-over costs more than the fill. The pixels are the same.
    TBands bands(width, qMin(kPngBandRows, height), devicePixelRatio);
    if (!bands.isValid())
        return {};
    const qreal reach = tallestLine(laidOut);
    TRowWriter rowWriter(writer.png(), kind);
    qsizetype next = 1;
    for (int row = top; row < bottom;) {
        if (progress && progress->isCancelled())
            return {};
        while (next < starts.size() && starts.at(next) <= row)
            ++next;
        const int end = next < starts.size() ? qMin(bottom, starts.at(next)) : bottom;
        QImage &band = bands.free();
        drawBand(laidOut, band, row, devicePixelRatio, reach);
        const int count = qMin(band.height(), end - row);
        // A write fails too when a grey picture met colour in a band handed
        // over earlier.
        if (!rowWriter.write(band, count))
            return { {}, rowWriter.metColour(), row };
        row += count;
        if (progress && row > reported)
            progress->advance(qreal(row) / pixels.height());
    }
    if (!rowWriter.finish())
        return { {}, rowWriter.metColour(), bottom };
    if (!writeEnd(writer.png(), writer.info()))
        return {};
    return { bytes, false, bottom };
}

// The rows as a grey picture, or, from the first pixel with colour on, drawn
// again as a colour one.
QByteArray pngOfRows(const QTextDocument &laidOut, qreal devicePixelRatio, const QList<int> &starts,
    int bottom, TExportProgress *progress)
{
    TRows grey = pngOfRowsAs(
        TPixelKind::Grey, laidOut, devicePixelRatio, starts, bottom, progress, starts.first());
    if (!grey.metColour)
        return grey.png;
    return pngOfRowsAs(
        TPixelKind::Colour, laidOut, devicePixelRatio, starts, bottom, progress, grey.reachedRow)
        .png;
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

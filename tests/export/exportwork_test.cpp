// Export work as the window's thread runs it: a Cancel at any moment before
// the writing, pictures cut into pages that image programs open, and glyphs
// that a PDF cannot carry as text drawn as pictures.
#include "documentexport.h"
#include "documentpng.h"
#include "exportprogress.h"
#include "rownames.h"
#include "styleddocument.h"
#include "tooloutput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;
using zindle::test::styledDocument;
using zindle::test::toolOutput;

const QByteArray kEarlier = "earlier file\n";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString words(int length)
{
    const QString some = u"lorem ipsum dolor sit amet consectetur adipiscing elit "_s;
    return some.repeated(length / some.size() + 1).left(length);
}

// Cancels the work once it has reported at least the given share done; a
// share below 0 cancels it before it starts.
class TCancelAt final : public TExportProgress
{
public:
    explicit TCancelAt(qreal share)
        : FShare(share)
    {
        if (share < 0)
            cancel();
    }
    void advance(qreal done) override
    {
        if (done >= FShare)
            cancel();
    }

private:
    qreal FShare;
};

struct TCancelRow
{
    const char *name;
    TExportFormat format;
    QString fileName;
    // The text's characters and their size: a long PNG is several pages.
    int length;
    double points;
    // The share done when the Cancel comes; below 0, before the work starts.
    qreal share;
};

class ExportCancelTest : public testing::TestWithParam<TCancelRow>
{
};

TEST_P(ExportCancelTest, LeavesEveryEarlierFileAsItWasAndNoOther)
{
    const TCancelRow &row = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(row.fileName);
    // An earlier export's first and second page.
    const QString secondPage = pngPagePath(path, 2);
    ASSERT_TRUE(writeFile(path, kEarlier) && writeFile(secondPage, kEarlier));
    auto document = styledDocument({ { words(row.length), u"DejaVu Sans"_s, row.points } });

    TCancelAt progress(row.share);
    const TExportOutcome outcome
        = exportDocumentFiles(std::move(document), row.format, path, 400, progress);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.error, QString());
    EXPECT_TRUE(outcome.files.isEmpty());
    EXPECT_EQ(fileBytes(path), kEarlier);
    EXPECT_EQ(fileBytes(secondPage), kEarlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2)
        << QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportCancelTest,
    testing::Values(
        TCancelRow { "PdfWhileDrawing", TExportFormat::Pdf, u"a.pdf"_s, 20000, 11, 0.2 },
        TCancelRow { "PngWhileDrawing", TExportFormat::Png, u"a.png"_s, 3000, 11, 0.2 },
        TCancelRow { "PngOnTheLastPage", TExportFormat::Png, u"a.png"_s, 3000, 90, 0.9 },
        TCancelRow { "SvgBeforeDrawing", TExportFormat::Svg, u"a.svg"_s, 3000, 11, -1 },
        TCancelRow { "RtfBeforeWriting", TExportFormat::Rtf, u"a.rtf"_s, 3000, 11, -1 },
        TCancelRow { "HtmlBeforeWriting", TExportFormat::Html, u"a.html"_s, 3000, 11, -1 }),
    zindle::test::kRowName);

TEST(ExportProgressTest, ACancelAfterTheWritingBeganChangesNothing)
{
    TExportProgress progress;
    ASSERT_TRUE(progress.beginWriting());
    EXPECT_FALSE(progress.cancel());
    EXPECT_FALSE(progress.isCancelled());
}

// Reads a PNG as an image library does, with Python's zlib alone: its
// chunks' checksums, its header, and every row of its compressed pixels.
// Prints "<width> <height>".
const QString kPngReader = uR"(
import sys, struct, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'no PNG signature'
pos, idat, size = 8, b'', None
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    crc, = struct.unpack('>I', data[pos + 8 + length:pos + 12 + length])
    assert zlib.crc32(kind + body) & 0xffffffff == crc, 'bad checksum'
    if kind == b'IHDR':
        size = struct.unpack('>II', body[:8])
        depth, colour = body[8], body[9]
    elif kind == b'IDAT':
        idat += body
    pos += 12 + length
width, height = size
assert depth == 8, 'unexpected bit depth'
channels = {0: 1, 2: 3}[colour]
assert len(zlib.decompress(idat)) == height * (1 + channels * width), 'rows missing'
print(width, height)
)"_s;

TEST(PngPagesTest, ALongPictureIsPagesCutBetweenLinesThatImageLibrariesRead)
{
    // About three pages' worth of lines of large letters.
    auto document = styledDocument({ { words(650), u"DejaVu Sans"_s, 60 } });
    constexpr qreal kWidth = 150;
    // The picture as one PNG, which no file holds: the pages add up to it.
    QImage whole;
    ASSERT_TRUE(whole.loadFromData(documentBytes(*document, TExportFormat::Png, kWidth), "PNG"));
    whole = whole.convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(whole.height(), 2 * kPngMaxRows);
    ASSERT_LT(whole.height(), 3 * kPngMaxRows);

    QTemporaryDir folder;
    const QString path = folder.filePath(u"long.png"_s);
    ASSERT_EQ(exportDocument(*document, TExportFormat::Png, path, kWidth), QString());
    const QStringList expected { u"long-2.png"_s, u"long-3.png"_s, u"long.png"_s };
    ASSERT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), expected);

    // The line tops of the picture, in device rows.
    QList<qreal> lineTops;
    document->setTextWidth(kWidth);
    document->size();
    const QTextLayout *lines = document->begin().layout();
    for (int i = 0; i < lines->lineCount(); ++i)
        lineTops << (lines->position().y() + lines->lineAt(i).y()) * 2;
    // A page after the first starts at most a logical pixel above a line.
    const auto startsALine = [&lineTops](int row) {
        return std::any_of(lineTops.cbegin(), lineTops.cend(),
            [row](qreal lineTop) { return row <= lineTop && row > lineTop - 2; });
    };

    int top = 0;
    for (int page = 1; page <= 3; ++page) {
        const QString pagePath = pngPagePath(path, page);
        const auto read = toolOutput(u"python3"_s, { u"-c"_s, kPngReader, pagePath });
        ASSERT_TRUE(read) << "python3's zlib could not read " << pagePath.toStdString();
        const QList<QByteArray> size = read->trimmed().split(' ');
        ASSERT_EQ(size.size(), 2);
        EXPECT_EQ(size.at(0).toInt(), whole.width());
        EXPECT_LE(size.at(1).toInt(), kPngMaxRows);
        if (page > 1) {
            EXPECT_TRUE(startsALine(top)) << "page " << page << " starts within a line";
        }
        const QImage image = QImage(pagePath, "PNG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.height(), size.at(1).toInt());
        // Together the pages are the whole picture, pixel for pixel.
        ASSERT_LE(top + image.height(), whole.height());
        for (int y = 0; y < image.height(); ++y) {
            ASSERT_EQ(std::memcmp(image.constScanLine(y), whole.constScanLine(top + y),
                          std::size_t(image.bytesPerLine())),
                0)
                << "page " << page << " row " << y << " (row " << top + y << " of the whole)";
        }
        top += image.height();
    }
    EXPECT_EQ(top, whole.height());
}

// The pixels of a picture that are clearly coloured (not black, grey or
// white), and the box around them.
struct TColourPixels
{
    int count = 0;
    QRect box;
};

TColourPixels colourPixels(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    TColourPixels found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour(image.pixel(x, y));
            if (colour.hsvSaturation() < 100 || colour.value() < 60)
                continue;
            ++found.count;
            found.box |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

TEST(ColourGlyphsTest, AColourEmojiIsInThePdfAsInThePng)
{
    auto document = styledDocument({ { u"cake \U0001F382 here"_s, u"DejaVu Sans"_s, 30 } });
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"cake.pdf"_s);
    const QString png = folder.filePath(u"cake.png"_s);
    ASSERT_EQ(exportDocument(*document, TExportFormat::Pdf, pdf, 300), QString());
    ASSERT_EQ(exportDocument(*document, TExportFormat::Png, png, 300), QString());
    const TColourPixels inPng = colourPixels(QImage(png, "PNG"));
    if (inPng.count == 0)
        GTEST_SKIP() << "no colour emoji face is installed";

    // poppler draws the PDF at the PNG's density: twice 96 dots per inch.
    ASSERT_TRUE(toolOutput(u"pdftoppm"_s,
        { u"-r"_s, u"192"_s, u"-png"_s, u"-singlefile"_s, pdf, folder.filePath(u"drawn"_s) }));
    const TColourPixels inPdf = colourPixels(QImage(folder.filePath(u"drawn.png"_s), "PNG"));
    EXPECT_GT(inPdf.count, inPng.count * 9 / 10) << "the emoji is blank in the PDF";
    EXPECT_LT(inPdf.count, inPng.count * 11 / 10);
    // In the same place, within a pixel or two of rounding.
    for (const auto &[drawn, expected] : { std::pair { inPdf.box.left(), inPng.box.left() },
             std::pair { inPdf.box.top(), inPng.box.top() },
             std::pair { inPdf.box.right(), inPng.box.right() },
             std::pair { inPdf.box.bottom(), inPng.box.bottom() } })
        EXPECT_NEAR(drawn, expected, 2);
}

} // namespace

} // namespace zindle

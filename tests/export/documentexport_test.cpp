// The files an export writes, read back by the tools other programs use.
#include "clipboardforms.h"
#include "documentexport.h"
#include "documentpdf.h"
#include "documentpng.h"
#include "laidoutdocument.h"
#include "pastedhtml.h"
#include "styleddocument.h"
#include "tooloutput.h"

#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::documentBytes;
using zindle::exportDocument;
using zindle::TExportFormat;
using zindle::test::selection;
using zindle::test::styledDocument;
using zindle::test::toolOutput;

constexpr qreal kWidth = 400;

// The text without white space; a ligature (the "fi" that fonts draw as one
// glyph, which a PDF gives back as U+FB01) as its letters.
std::string withoutSpaces(QString text)
{
    text = text.normalized(QString::NormalizationForm_KC);
    text.remove(QRegularExpression(u"\\s"_s));
    return text.toStdString();
}

// A "Name: value" line of pdfinfo's output.
QString pdfInfo(const QByteArray &info, const QString &name)
{
    const auto match
        = QRegularExpression(u"^"_s + name + u":\\s*(.*)$"_s, QRegularExpression::MultilineOption)
              .match(QString::fromUtf8(info));
    return match.captured(1);
}

// The whole picture drawn in one go, to compare the banded PNG with.
QImage wholePicture(const QTextDocument &document, qreal widthPx, qreal devicePixelRatio)
{
    const auto laidOut = zindle::laidOutCopy(document, widthPx);
    QImage image(zindle::devicePixelSize(*laidOut, devicePixelRatio), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    zindle::drawOnWhite(*laidOut, painter, QRectF(QPointF(0, 0), laidOut->size()));
    return image;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DocumentExport : public testing::Test
{
protected:
    std::unique_ptr<QTextDocument> document = styledDocument({
        { u"Serif words "_s, u"DejaVu Serif"_s, 14 },
        { u"mono words "_s, u"DejaVu Sans Mono"_s, 30 },
        { u"sans \u00e0\u00e9 words\nsecond paragraph"_s, u"DejaVu Sans"_s, 11 },
    });
    QTemporaryDir dir;

    // The document exported to a file of the folder, as the window does.
    QString exported(TExportFormat format, const QString &name)
    {
        const QString path = dir.filePath(name);
        const QString error = exportDocument(*document, format, path, kWidth);
        EXPECT_EQ(error, QString());
        return path;
    }
};

TEST_F(DocumentExport, PdfEmbedsEveryFaceOfTheText)
{
    const auto fonts = toolOutput(u"pdffonts"_s, { exported(TExportFormat::Pdf, u"a.pdf"_s) });
    ASSERT_TRUE(fonts) << "pdffonts could not read the file";
    // name type... emb sub uni object generation; the name has a subset tag.
    QStringList embedded;
    for (const QByteArray &line : fonts->split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 7 && columns.at(columns.size() - 5) == "yes")
            embedded << QString::fromLatin1(columns.first().mid(columns.first().indexOf('+') + 1));
    }
    for (const QString &face : { u"DejaVuSerif"_s, u"DejaVuSansMono"_s, u"DejaVuSans"_s })
        EXPECT_TRUE(embedded.contains(face)) << fonts->constData();
}

TEST_F(DocumentExport, PdfGivesTheTextBack)
{
    const QString path = exported(TExportFormat::Pdf, u"a.pdf"_s);
    const auto text = toolOutput(u"pdftotext"_s, { u"-enc"_s, u"UTF-8"_s, path, u"-"_s });
    ASSERT_TRUE(text) << "pdftotext could not read the file";
    EXPECT_EQ(withoutSpaces(QString::fromUtf8(*text)), withoutSpaces(document->toPlainText()));
}

TEST_F(DocumentExport, PdfPageIsAsWideAsTheTextAndALongTextHasPages)
{
    const auto shortInfo
        = toolOutput(u"pdfinfo"_s, { exported(TExportFormat::Pdf, u"short.pdf"_s) });
    ASSERT_TRUE(shortInfo);
    // 400 pixels at 96 per inch are 300 points.
    EXPECT_TRUE(pdfInfo(*shortInfo, u"Page size"_s).startsWith(u"300 x "_s))
        << shortInfo->constData();
    EXPECT_EQ(pdfInfo(*shortInfo, u"Pages"_s), u"1"_s);

    QTextCursor end(document.get());
    end.movePosition(QTextCursor::End);
    for (int i = 0; i < 200; ++i)
        end.insertText(u" more words to fill pages"_s);
    const QString path = exported(TExportFormat::Pdf, u"long.pdf"_s);
    const auto longInfo = toolOutput(u"pdfinfo"_s, { path });
    ASSERT_TRUE(longInfo);
    EXPECT_GT(pdfInfo(*longInfo, u"Pages"_s).toInt(), 1) << longInfo->constData();
    // Every page has the A4 shape, 300 points wide.
    EXPECT_EQ(pdfInfo(*longInfo, u"Page size"_s), u"300 x 425 pts"_s);
    const auto text = toolOutput(u"pdftotext"_s, { u"-enc"_s, u"UTF-8"_s, path, u"-"_s });
    ASSERT_TRUE(text);
    // No line is lost or cut in two at a page's end.
    EXPECT_EQ(withoutSpaces(QString::fromUtf8(*text)), withoutSpaces(document->toPlainText()));
}

TEST_F(DocumentExport, PngWidthFollowsTheWrapWidthAtTwiceTheDensity)
{
    for (const qreal width : { 200.0, 400.0 }) {
        QImage image;
        ASSERT_TRUE(image.loadFromData(documentBytes(*document, TExportFormat::Png, width), "PNG"));
        EXPECT_EQ(image.width(), int(width * 2));
        // Narrower text wraps into more lines.
        EXPECT_GT(image.height(), 0);
    }
    QImage narrow, wide;
    narrow.loadFromData(documentBytes(*document, TExportFormat::Png, 200), "PNG");
    wide.loadFromData(documentBytes(*document, TExportFormat::Png, 400), "PNG");
    EXPECT_GT(narrow.height(), wide.height());
}

TEST_F(DocumentExport, PngIsTextOnWhite)
{
    QImage image(exported(TExportFormat::Png, u"a.png"_s), "PNG");
    ASSERT_FALSE(image.isNull());
    image = image.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 500);
}

TEST_F(DocumentExport, PngDrawnInBandsIsTheWholePictureAndStatesItsDensity)
{
    // Taller than several bands of rows, with a run crossing each band's edge.
    QTextCursor end(document.get());
    end.movePosition(QTextCursor::End);
    for (int i = 0; i < 400; ++i)
        end.insertText(u" Lorem ipsum dolor sit amet"_s);
    const QImage whole = wholePicture(*document, kWidth, 2.0);
    ASSERT_GT(whole.height(), 2 * zindle::kPngBandRows);
    QImage png;
    ASSERT_TRUE(png.loadFromData(documentBytes(*document, TExportFormat::Png, kWidth), "PNG"));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), whole);
    // Twice 96 dots per inch.
    EXPECT_EQ(png.dotsPerMeterX(), 7559);
}

TEST_F(DocumentExport, PngIsTwiceTheWrapWidth)
{
    QImage png;
    ASSERT_TRUE(png.loadFromData(documentBytes(*document, TExportFormat::Png, kWidth), "PNG"));
    EXPECT_EQ(png.width(), int(kWidth * 2));
}

TEST_F(DocumentExport, SvgParsesAndKeepsTheTextAsText)
{
    const QByteArray svg = fileBytes(exported(TExportFormat::Svg, u"a.svg"_s));
    QXmlStreamReader reader(svg);
    QString text;
    QStringList families;
    bool drawnAsPaths = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        drawnAsPaths |= reader.name() == u"path";
        if (reader.name() == u"text") {
            families << reader.attributes().value(u"font-family"_s).toString();
            text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_FALSE(drawnAsPaths) << svg.left(2000).constData();
    EXPECT_EQ(withoutSpaces(text), withoutSpaces(document->toPlainText()))
        << svg.left(2000).constData();
    for (const QString &family : { u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s, u"DejaVu Sans"_s })
        EXPECT_TRUE(families.join(u',').contains(family)) << family.toStdString();
}

TEST_F(DocumentExport, RtfAndHtmlAreTheClipboardFormsOfTheWholeText)
{
    const std::unique_ptr<QMimeData> clipboard(clipboardFormsFromSelection(selection(*document)));
    EXPECT_EQ(fileBytes(exported(TExportFormat::Rtf, u"a.rtf"_s)), clipboard->data(u"text/rtf"_s));
    EXPECT_EQ(fileBytes(exported(TExportFormat::Html, u"a.html"_s)), clipboard->html().toUtf8());
}

// Control characters no reader shows (a NUL among them) are left out of
// every written form alike, and the SVG stays well-formed XML for xmllint.
TEST_F(DocumentExport, LeavesControlCharactersOutOfEveryWrittenForm)
{
    QString text = u"a"_s;
    for (const char16_t control : { u'\x00', u'\x01', u'\x08', u'\x1B', u'\x1F' })
        text += QChar(control) + u"b"_s;
    document = styledDocument({ { text + u"\tc"_s, u"DejaVu Sans"_s, 12 } });
    const QString written = u"abbbbb\tc"_s;

    const QString svgPath = exported(TExportFormat::Svg, u"a.svg"_s);
    EXPECT_TRUE(toolOutput(u"xmllint"_s, { u"--noout"_s, svgPath }))
        << "xmllint finds the SVG not well-formed";
    QXmlStreamReader reader(fileBytes(svgPath));
    QString svgText;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"text")
            svgText += reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(withoutSpaces(svgText), withoutSpaces(written));

    const QByteArray html = fileBytes(exported(TExportFormat::Html, u"a.html"_s));
    EXPECT_EQ(readPastedHtml(QString::fromUtf8(html), 10).text, written);
    const QByteArray rtf = fileBytes(exported(TExportFormat::Rtf, u"a.rtf"_s));
    EXPECT_TRUE(rtf.contains(" abbbbb\\tab c}")) << rtf.constData();
    const std::unique_ptr<QMimeData> clipboard(clipboardFormsFromSelection(selection(*document)));
    EXPECT_EQ(clipboard->text(), written);
    for (const QByteArray &bytes : { html, rtf, clipboard->text().toUtf8() }) {
        EXPECT_FALSE(std::any_of(bytes.begin(), bytes.end(), [](char c) {
            return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
        })) << bytes.constData();
    }
}

TEST_F(DocumentExport, LeavesTheDocumentAsItWas)
{
    const QString html = document->toHtml();
    const qreal width = document->textWidth();
    for (const TExportFormat format : { TExportFormat::Pdf, TExportFormat::Png, TExportFormat::Svg,
             TExportFormat::Rtf, TExportFormat::Html })
        documentBytes(*document, format, kWidth);
    EXPECT_EQ(document->toHtml(), html);
    EXPECT_EQ(document->textWidth(), width);
}

// The export keeps every line's glyphs and draws the PNG's bands into RGB32;
// the pictures are those Qt draws of a copy of the document laid out on its
// own (its glyphs found anew for every drawing) into the 8-bit RGBX image.
struct TSamePixelsRow
{
    const char *name;
    std::unique_ptr<QTextDocument> (*document)();
    qreal widthPx;
    bool coloured; // a pixel of the picture has colour
};

void PrintTo(const TSamePixelsRow &row, std::ostream *out)
{
    *out << row.name;
}

std::unique_ptr<QTextDocument> largeAndSmallLetters()
{
    // Letters over 64 device pixels are drawn as outlines, smaller ones from
    // the glyph cache.
    return styledDocument({
        { u"Large serif words "_s, u"DejaVu Serif"_s, 60 },
        { u"small sans words \u00e0\u00e9 "_s, u"DejaVu Sans"_s, 9 },
        { u"mono "_s, u"DejaVu Sans Mono"_s, 40 },
        { u"and a second paragraph\nof many words wrapped in lines"_s, u"DejaVu Sans"_s, 14 },
    });
}

std::unique_ptr<QTextDocument> oneLongWord()
{
    return styledDocument({ { QString(300, u'x'), u"DejaVu Sans"_s, 30 } });
}

// Pages of words in sizes that vary, so that lines of many heights meet
// the pages' ends.
std::unique_ptr<QTextDocument> pagesOfWords()
{
    std::vector<test::TPiece> pieces;
    for (int i = 0; i < 60; ++i)
        pieces.push_back({ u"words of a page "_s, u"DejaVu Sans"_s, double(9 + (i * 7) % 40) });
    return styledDocument(pieces);
}

std::unique_ptr<QTextDocument> colouredLettersAndAnEmoji()
{
    auto document
        = styledDocument({ { u"red words \U0001F600 and black ones"_s, u"DejaVu Serif"_s, 36 } });
    QTextCursor red = selection(*document, 0, 9);
    QTextCharFormat format;
    format.setForeground(QColor(200, 30, 10));
    red.mergeCharFormat(format);
    return document;
}

// Black words over more than two bands of rows, then one red word: the
// colour comes after rows that were grey.
std::unique_ptr<QTextDocument> colourAfterGreyBands()
{
    std::vector<test::TPiece> pieces(
        200, test::TPiece { u"grey words of a band "_s, u"DejaVu Sans"_s, 20 });
    pieces.push_back({ u"red"_s, u"DejaVu Serif"_s, 30 });
    auto document = styledDocument(pieces);
    QTextCursor red(document.get());
    red.movePosition(QTextCursor::End);
    red.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 3);
    QTextCharFormat format;
    format.setForeground(QColor(200, 30, 10));
    red.mergeCharFormat(format);
    return document;
}

// The picture as Qt draws the document laid out lazily at the width.
QImage qtsOwnPicture(const QTextDocument &document, qreal widthPx)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setTextWidth(widthPx);
    QImage image(devicePixelSize(*copy, 2.0), QImage::Format_RGBX8888);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawOnWhite(*copy, painter, QRectF(QPointF(0, 0), copy->size()));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// The PDF of the document laid out lazily at the width and then, if it is
// taller than an A4-shaped page, laid out again on such pages.
QByteArray qtsOwnPdf(const QTextDocument &document, qreal widthPx)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setTextWidth(widthPx);
    const qreal width = copy->size().width();
    const qreal fullPage = std::ceil(width * 1.414);
    if (std::ceil(copy->size().height()) > fullPage)
        copy->setPageSize(QSizeF(width, fullPage));
    return laidOutPdf(*copy, 2.0);
}

// Every page of a PDF as poppler draws it, as portable pixmaps one after another.
std::optional<QByteArray> pdfPages(const QByteArray &pdf, QTemporaryDir &dir, const QString &name)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return std::nullopt;
    file.close();
    return toolOutput(u"pdftoppm"_s, { u"-r"_s, u"96"_s, file.fileName() });
}

class SamePixels : public testing::TestWithParam<TSamePixelsRow>
{
};

TEST_P(SamePixels, PngIsQtsOwnPicture)
{
    const auto document = GetParam().document();
    QImage png;
    ASSERT_TRUE(
        png.loadFromData(documentBytes(*document, TExportFormat::Png, GetParam().widthPx), "PNG"));
    EXPECT_EQ(
        png.convertToFormat(QImage::Format_RGB32), qtsOwnPicture(*document, GetParam().widthPx));
}

TEST_P(SamePixels, PdfDrawsAndGivesBackWhatQtsOwnDoes)
{
    const auto document = GetParam().document();
    QTemporaryDir dir;
    const QByteArray pdf = documentBytes(*document, TExportFormat::Pdf, GetParam().widthPx);
    const QByteArray own = qtsOwnPdf(*document, GetParam().widthPx);
    const auto pages = pdfPages(pdf, dir, u"export.pdf"_s);
    const auto ownPages = pdfPages(own, dir, u"own.pdf"_s);
    ASSERT_TRUE(pages && ownPages) << "pdftoppm could not draw the files";
    EXPECT_GT(pages->size(), 0);
    EXPECT_TRUE(*pages == *ownPages);
    const auto text = toolOutput(
        u"pdftotext"_s, { u"-enc"_s, u"UTF-8"_s, dir.filePath(u"export.pdf"_s), u"-"_s });
    const auto ownText
        = toolOutput(u"pdftotext"_s, { u"-enc"_s, u"UTF-8"_s, dir.filePath(u"own.pdf"_s), u"-"_s });
    ASSERT_TRUE(text && ownText);
    EXPECT_EQ(*text, *ownText);
}

// Text on white is nearly always grey, and a grey picture is written with
// one byte a pixel: the PNG header's colour type says which was written.
TEST_P(SamePixels, PngIsGreyUnlessAPixelHasColour)
{
    constexpr char kGrey = 0;
    constexpr char kRgb = 2;
    const QByteArray png
        = documentBytes(*GetParam().document(), TExportFormat::Png, GetParam().widthPx);
    // The signature (8 bytes), IHDR's length and type (8), width and height
    // (8) and bit depth (1) come before the colour type.
    constexpr qsizetype kColourType = 25;
    ASSERT_GT(png.size(), kColourType);
    ASSERT_EQ(png.mid(12, 4), "IHDR");
    EXPECT_EQ(png.at(kColourType), GetParam().coloured ? kRgb : kGrey);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SamePixels,
    testing::Values(TSamePixelsRow { "LargeAndSmallLetters", largeAndSmallLetters, kWidth, false },
        TSamePixelsRow { "OneLongWord", oneLongWord, kWidth, false },
        TSamePixelsRow { "ColouredLettersAndAnEmoji", colouredLettersAndAnEmoji, kWidth, true },
        TSamePixelsRow { "PagesOfWords", pagesOfWords, kWidth, false },
        TSamePixelsRow { "ColourAfterGreyBands", colourAfterGreyBands, kWidth, true }),
    [](const testing::TestParamInfo<TSamePixelsRow> &info) { return info.param.name; });

} // namespace

} // namespace zindle

#include "documentpdf.h"

#include "colourglyphs.h"
#include "exportprogress.h"
#include "laidoutdocument.h"
#include "screendpi.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <cmath>
#include <memory>

namespace zindle {

namespace {

// One page of a long text has the proportions of A4.
constexpr qreal kPageAspect = 1.414;

QPageSize pageSizeOf(const QSizeF &sizePx, int dpi)
{
    return QPageSize(sizePx * 72.0 / dpi, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

} // namespace

QByteArray documentPdf(const QTextDocument &document, qreal widthPx, qreal pictureRatio)
{
    const std::unique_ptr<QTextDocument> copy(document.clone());
    wrapOnPdfPages(*copy, widthPx);
    return laidOutPdf(*copy, pictureRatio);
}

void wrapOnPdfPages(QTextDocument &document, qreal widthPx)
{
    // PDF readers refuse pages taller than 200 inches (14,400 points), which
    // a few thousand characters reach, so a long text goes on pages; the
    // layout moves a line that would cross a page's end to the next page.
    wrapAt(document, widthPx, std::ceil(widthPx * kPageAspect));
    if (document.pageCount() == 1)
        wrapAt(document, widthPx);
}

QByteArray laidOutPdf(const QTextDocument &laidOut, qreal pictureRatio, TExportProgress *progress)
{
    const qreal width = laidOut.size().width();
    const bool paged = laidOut.pageSize().height() > 0;
    const qreal pageHeight
        = paged ? laidOut.pageSize().height() : std::ceil(laidOut.size().height());

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The writer's pixel is the screen's logical pixel, the unit the layout
    // measured the text in, so every line breaks where the editor breaks it.
    const int dpi = layoutDpi();
    QPdfWriter writer(&buffer);
    writer.setResolution(dpi);
    writer.setCreator(QStringLiteral("Zindle"));
    writer.setPageSize(pageSizeOf(QSizeF(width, pageHeight), dpi));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));

    QPainter painter(&writer);
    const int pages = paged ? laidOut.pageCount() : 1;
    for (int page = 0; page < pages; ++page) {
        if (progress && progress->isCancelled())
            return {};
        if (page > 0)
            writer.newPage();
        const QRectF area(0, page * pageHeight, width, pageHeight);
        drawOnWhite(laidOut, painter, area);
        drawColourGlyphsAsPictures(laidOut, painter, area, pictureRatio);
        if (progress)
            progress->advance(qreal(page + 1) / pages);
    }
    painter.end();
    return bytes;
}

} // namespace zindle

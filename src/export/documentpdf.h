// The editor's document as PDF.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class QTextDocument;

namespace zindle {

class TExportProgress;

// The document as PDF, laid out as the editor lays it out at widthPx logical
// pixels, on pages as wide as the text. A text no taller than an A4-shaped
// page (height = width x 1.414) is one page as tall as the text; a longer
// one is cut into such pages between lines. The fonts are embedded and the
// text is selectable.
// Glyphs of colour bitmap faces, which a PDF cannot carry as text, are
// pictures at pictureRatio device pixels per logical pixel.
QByteArray documentPdf(const QTextDocument &document, qreal widthPx, qreal pictureRatio);

// Lays the document out at widthPx on the pages documentPdf() puts it on. A
// long text is laid out once, on its pages; only a text that turns out to
// fit on one page is laid out again, as one page as tall as itself.
void wrapOnPdfPages(QTextDocument &document, qreal widthPx);

// The same as documentPdf() from a document that wrapOnPdfPages() laid out,
// on the pages it has. progress, when given, hears of every page, and a
// Cancel stops the drawing: the result is then empty.
QByteArray laidOutPdf(
    const QTextDocument &laidOut, qreal pictureRatio, TExportProgress *progress = nullptr);

} // namespace zindle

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

// The same from a document laid out already (laidoutdocument.h), which gets
// the pages' size. progress, when given, hears of every page, and a Cancel
// stops the drawing: the result is then empty.
QByteArray laidOutPdf(
    QTextDocument &laidOut, qreal pictureRatio, TExportProgress *progress = nullptr);

} // namespace zindle

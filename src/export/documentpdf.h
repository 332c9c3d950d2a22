// The editor's document as PDF.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class QTextDocument;

namespace zindle {

// The document as PDF, laid out as the editor lays it out at widthPx logical
// pixels, on pages as wide as the text. A text no taller than an A4-shaped
// page (height = width x 1.414) is one page as tall as the text; a longer
// one is cut into such pages between lines. The fonts are embedded and the
// text is selectable.
QByteArray documentPdf(const QTextDocument &document, qreal widthPx);

} // namespace zindle

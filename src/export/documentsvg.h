// The editor's document as SVG.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class QTextDocument;

namespace zindle {

// The document as SVG, laid out as the editor lays it out at widthPx logical
// pixels, on a white background, one user unit to a pixel; the text stays
// text (<text> elements naming each run's family and size).
QByteArray documentSvg(const QTextDocument &document, qreal widthPx);

// The same from a document laid out already (laidoutdocument.h).
QByteArray laidOutSvg(const QTextDocument &laidOut);

} // namespace zindle

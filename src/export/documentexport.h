// The editor's document as a picture or a file.
//
// Everything here starts from a QTextDocument (the editor's, or one a
// program built) and never changes it: the drawn formats lay out a copy at
// the wrap width they are given, the way the editor lays out its text at its
// viewport's width; the clipboard's formats reuse the clipboard's writers, so
// a file holds exactly what a copy of the whole text holds.
//
//   QTextDocument -> documentBytes(format, width) -> exportDocument(path)
//       Pdf   documentPdf()   QPdfWriter, fonts embedded, text selectable
//       Png   documentPng()   as the editor draws it, at twice the
//                             pixel density, on white, a band at a time
//       Svg   documentSvg()   QSvgGenerator, text as <text>
//       Rtf   rtfFromStyledText() of the whole text
//       Html  htmlFromStyledText() of the whole text, UTF-8
//
// exportDocument() replaces the file atomically: it is written in full or
// left as it was (replacefile.h).
#pragma once

#include "exportformat.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace zindle {

// The device pixel ratio of pictures of the text: twice the screen's.
inline constexpr qreal kImagePixelRatio = 2.0;

// The whole document in the given format; widthPx is the wrap width for
// Pdf/Png/Svg.
QByteArray documentBytes(const QTextDocument &document, TExportFormat format, qreal widthPx);

// Writes the whole document to path in the given format, atomically and
// only where a regular file may stand (replaceFile(): an earlier file stays
// as it was on any failure, and no partial file is left). widthPx is the
// wrap width for Pdf/Png/Svg. Returns an empty string on success, else a
// one-sentence message that names the file and the reason: the refusal of
// the name (a device, a link that leads nowhere) or the failure's own.
QString exportDocument(
    const QTextDocument &document, TExportFormat format, const QString &path, qreal widthPx);

} // namespace zindle

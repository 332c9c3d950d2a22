// The editor's document as a picture or a file.
//
// Everything here starts from a QTextDocument (the editor's, or one a
// program built) and never changes it: the drawn formats lay out a copy at
// the wrap width they are given, the way the editor lays out its text at its
// viewport's width; the clipboard's formats reuse the clipboard's writers, so
// a file holds exactly what a copy of the whole text holds.
//
//   QTextDocument -> documentBytes(format, width) -> exportDocument(path)
//       Pdf   documentPdf()   QPdfWriter, fonts embedded, text selectable,
//                             colour bitmap glyphs as pictures
//       Png   documentPng()   as the editor draws it, at twice the
//                             pixel density, on white, a band at a time;
//                             a file holds at most kPngMaxRows rows, and a
//                             taller picture is written as pages
//       Svg   documentSvg()   QSvgGenerator, text as <text>
//       Rtf   rtfFromStyledText() of the whole text
//       Html  htmlFromStyledText() of the whole text, UTF-8
//
// exportDocument() replaces the file atomically: it is written in full or
// left as it was (replacefile.h). Long work runs on a thread of its own
// (exportthread.h): it starts from a snapshot of the document
// (documentsnapshot.h), which the work makes into a copy of its own, and
// reports its progress and hears of a Cancel through TExportProgress.
#pragma once

#include "exportformat.h"
#include "exportoutcome.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QTextDocument;

namespace zindle {

class TExportProgress;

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

// A copy of the document for export work: the text with its formats,
// default font, text options and margins, made from a snapshot as the
// export's own thread makes it.
std::unique_ptr<QTextDocument> exportCopy(const QTextDocument &document);

// As exportDocument(), from a copy (exportCopy()) that this lays out and
// draws; runs on the copy's thread. A PNG taller than kPngMaxRows device
// rows is written as pages: path itself holds the first, then "name-2.png",
// "name-3.png" and so on beside it, each cut between lines. A Cancel before
// the writing leaves every file as it was, and so does a failure: the pages
// are written all or none (replaceFiles()).
TExportOutcome exportDocumentFiles(std::unique_ptr<QTextDocument> copy, TExportFormat format,
    const QString &path, qreal widthPx, TExportProgress &progress);

// The file of page (1 for the first) of a PNG exported to path.
QString pngPagePath(const QString &path, int page);

// What the window says after an export that wrote more than one file; empty
// for one file.
QString exportedFilesMessage(const QStringList &files);

} // namespace zindle

// A picture of the selection as the clipboard's only content.
#pragma once

#include "imageclipboardforms.h"

#include <QString>
#include <QtGlobal>
#include <memory>

class QByteArray;
class QMimeData;
class QTextCursor;
class QTextDocument;

namespace zindle {

class TExportProgress;
struct TExportOutcome;

// The PNG's name on this system (imageclipboardforms.h).
inline const QString kImageClipboardFormat = pngClipboardFormat();

// A new QMimeData holding the selection drawn as the editor draws it (at
// widthPx, twice the pixel density, on white) as PNG (and on Windows as a
// bitmap too), and no text form: a program that finds text beside a picture
// pastes the text. The caller (usually the clipboard) takes ownership.
QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx);

// A new QMimeData holding png under the names setImageForms() gives it
// (imageclipboardforms.h) and no text form.
QMimeData *imageMimeData(const QByteArray &png);

// The picture of a selection's copy (selectionCopy() in laidoutdocument.h)
// as PNG, in outcome.picture; runs on the copy's thread. A picture taller
// than kPngMaxRows is not made: outcome.error then says so and points to
// Export, which writes such a picture as pages.
TExportOutcome selectionPicture(
    std::unique_ptr<QTextDocument> copy, qreal widthPx, TExportProgress &progress);

} // namespace zindle

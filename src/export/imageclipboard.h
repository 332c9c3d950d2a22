// A picture of the selection as the clipboard's only content.
#pragma once

#include "imageclipboardforms.h"

#include <QString>
#include <QtGlobal>

class QMimeData;
class QTextCursor;

namespace zindle {

// The PNG's name on this system (imageclipboardforms.h).
inline const QString kImageClipboardFormat = pngClipboardFormat();

// A new QMimeData holding the selection drawn as the editor draws it (at
// widthPx, twice the pixel density, on white) as PNG (and on Windows as a
// bitmap too), and no text form: a program that finds text beside a picture
// pastes the text. The caller (usually the clipboard) takes ownership.
QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx);

} // namespace zindle

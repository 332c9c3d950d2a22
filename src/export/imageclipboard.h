// A picture of the selection as the clipboard's only content.
#pragma once

#include <QString>
#include <QtGlobal>

class QMimeData;
class QTextCursor;

namespace zindle {

inline const QString kImageClipboardFormat = QStringLiteral("image/png");

// A new QMimeData holding the selection drawn as the editor draws it (at
// widthPx, twice the pixel density, on white) as image/png, and no other
// form: a program that finds text beside a picture pastes the text. The
// caller (usually the clipboard) takes ownership.
QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx);

} // namespace zindle

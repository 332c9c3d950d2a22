// What a copy of the editor puts on the clipboard: the selection as RTF,
// HTML and plain text, and nothing else. A form is offered only when every
// character arrives in it with its font and size (Qt's own Markdown and
// OpenDocument forms of a text document do not: Markdown wraps lines and
// marks monospace faces as code, the OpenDocument writer renames fonts).
#pragma once

#include "rtfclipboardformat.h"

#include <QStringList>

class QMimeData;
class QTextCursor;

namespace zindle {

// RTF first, under the system's name for it (rtfclipboardformat.h).
inline const QStringList kClipboardFormats { rtfClipboardFormat(), QStringLiteral("text/html"),
    QStringLiteral("text/plain") };

// A new QMimeData with the three forms of the cursor's selection; the caller
// (usually the clipboard) takes ownership.
QMimeData *clipboardFormsFromSelection(const QTextCursor &selection);

} // namespace zindle

// A styling run on a document without a window: the same text preparation,
// worker and steps as the window's Update, on a QTextDocument.
#pragma once

#include <QString>

class QTextDocument;

namespace zindle {

struct TStyleJob;

// Prepares text as Update prepares the editor's text (the lines joined, the
// case converted), puts it into the document and styles it with the job's
// fonts and sizes through the real worker thread, returning when the run
// has ended and the worker is gone. The generator's draws are the window's:
// seed it first (seedRandom) for a known result. text is the text as an
// editor would hold it after a plain-text paste: CR LF, CR and LF end lines.
void styleDocument(QTextDocument *document, const QString &text, const TStyleJob &job);

} // namespace zindle

// Putting the text of a styling run into its document.
#pragma once

class QString;
class QTextDocument;

namespace zindle {

// Replaces the document's whole content with plain text in one edit, so that
// the earlier text stays one undo step away (setPlainText would drop the
// undo history). The text takes the document's default formats, as a freshly
// cleared editor would give it.
//
// Only the latest replacement stays undoable: the history before it is
// dropped first, or every run would keep a record per character for good.
// Dropping it also lets the document forget the text that only the history
// used.
void replaceDocumentText(QTextDocument *document, const QString &text);

} // namespace zindle

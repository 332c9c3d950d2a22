// Reads the selected part of a document into styled runs.
#pragma once

#include "styledtext.h"

class QTextCursor;

namespace zindle {

// The cursor's selection as paragraphs of runs; characters without a font or
// size of their own take the document's default font. Paragraph breaks inside
// the selection separate paragraphs; line separators (Shift+Enter) stay in
// the run's text as U+2028.
TStyledText styledSelection(const QTextCursor &selection);

} // namespace zindle

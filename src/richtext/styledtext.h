// The editor's text as the clipboard's writers see it.
//
// A selection of the editor becomes a list of paragraphs, each a list of runs:
// neighbouring characters that share a font family and a size. Every run
// names the family that the editor really draws it in (never an alias or a
// "Name [foundry]" form) and its size in points, so each writer only has to
// put the same facts into its own syntax:
//
//   QTextCursor selection -> styledSelection() -> TStyledText
//       -> rtfFromStyledText()       text/rtf
//       -> htmlFromStyledText()      text/html
//       -> plainTextFromStyledText() text/plain
//
// clipboardFormsFromSelection() puts all three into one QMimeData.
#pragma once

#include <QString>
#include <vector>

namespace zindle {

struct TStyledRun
{
    QString text;
    QString family;
    double points = 0;
};

using TStyledParagraph = std::vector<TStyledRun>;

// At least one paragraph for any selection, an empty one included.
using TStyledText = std::vector<TStyledParagraph>;

} // namespace zindle

// Reading pasted HTML into text with each character's family and size.
//
// The HTML is read by libxml2's HTML parser as a stream of events: no
// document tree is built, nothing is loaded (no picture, style sheet or frame,
// local or remote) and nothing is laid out, so the cost grows with the HTML's
// length alone, whatever it holds. The text is laid out the way a browser
// shows it, as far as text goes: blocks and table rows become paragraphs,
// table cells are parted by a tab, <br> breaks the line, white space collapses
// unless the element keeps it, and the content of elements that show no text
// (scripts, style sheets, pictures, objects, forms' lists, hidden elements)
// is left out.
#pragma once

#include "pastedtext.h"

#include <QStringView>

namespace zindle {

// The most HTML a paste reads, in UTF-8 bytes; what follows is left out and
// the text reported as cut.
inline constexpr qsizetype kMaxPastedHtmlBytes = 16 * 1024 * 1024;

// Elements nested deeper than this give their text the font of the element
// at this depth; their text is kept.
inline constexpr int kMaxStyledNesting = 256;

// The text of the HTML with the family and size of every character.
// editorPoints is the editor's own size, which relative sizes (em, %, the
// size keywords, headings) are measured from.
TPastedText readPastedHtml(QStringView html, double editorPoints);

} // namespace zindle

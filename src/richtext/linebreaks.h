// Where a document's lines may break, and the wrap mode that finds those
// places at the least cost.
#pragma once

class QTextDocument;

namespace zindle {

inline constexpr int kLongWordCharacters = 10'000;

// Whether one of the document's paragraphs is longer than
// kLongWordCharacters: long enough for the way it is laid out to matter.
bool hasLongParagraph(const QTextDocument &document);

// Whether a line of the document may break somewhere other than between
// grapheme clusters: at a space, after a hyphen, between CJK characters and
// so on.
bool hasLineBreakOpportunity(const QTextDocument &document);

// Keeps the document in the wrap mode that breaks its lines where
// QTextOption::WrapAtWordBoundaryOrAnywhere breaks them, at the least cost,
// after a change of its text (the arguments of QTextDocument::contentsChange;
// a change of the whole text for a new document). That is the mode itself,
// or QTextOption::WrapAnywhere while the text has no break opportunity at
// all (one long word): both modes break such a text between the very same
// grapheme clusters, but wrapping at word boundaries first, Qt's line
// breaking measures the rest of the word again for every line, so that a
// long word's layout takes time growing with the square of its length, where
// wrapping anywhere takes time growing with its length. A mode other than
// these two is left alone. Wrapping anywhere is chosen only for a paragraph
// longer than kLongWordCharacters: a shorter word is laid out in good time
// either way, and a change of mode lays the whole text out anew.
void wrapWordsOrAnywhere(QTextDocument &document, int position, int charsRemoved, int charsAdded);

} // namespace zindle

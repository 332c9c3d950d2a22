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

// Whether a paragraph of the document holds a word longer than
// kLongWordCharacters: a stretch of text in which no line may break but
// between grapheme clusters.
bool hasLongWord(const QTextDocument &document);

// Keeps the document in the wrap mode that lays it out in time growing with
// its length, after a change of its text (the arguments of
// QTextDocument::contentsChange; a change of the whole text for a new
// document). That is QTextOption::WrapAtWordBoundaryOrAnywhere, or
// QTextOption::WrapAnywhere while a paragraph holds a word longer than
// kLongWordCharacters: wrapping at word boundaries first, Qt's line breaking
// measures the rest of such a word again for every line it fills, so that
// its layout takes time growing with the square of its length (52 s for a
// word of a million characters after a single space). Wrapping anywhere
// breaks a text of one word between the very same grapheme clusters; in a
// text that has other words too, it also breaks a word that ends a line
// where the line is full, instead of moving it to the next. A shorter word
// is laid out in good time either way, and a change of mode lays the whole
// text out anew. A mode other than these two is left alone.
void wrapWordsOrAnywhere(QTextDocument &document, int position, int charsRemoved, int charsAdded);

} // namespace zindle

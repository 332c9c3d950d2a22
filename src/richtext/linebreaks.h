// Where a document's lines may break, and the wrap mode that finds those
// places at the least cost.
#pragma once

class QTextDocument;

namespace zindle {

inline constexpr int kLongWordCharacters = 10'000;

// Whether one of the document's paragraphs is longer than
// kLongWordCharacters: long enough for the way it is laid out to matter.
bool hasLongParagraph(const QTextDocument &document);

// Which text a wrap mode is chosen for.
enum class TWrappedText {
    // The editor's, after a change of it (the arguments of
    // QTextDocument::contentsChange; a change of the whole text for a new
    // document). Only a word longer than kLongWordCharacters makes it wrap
    // anywhere: a text of one shorter word becomes one of two words with the
    // next space typed, and every change of mode lays the whole text out
    // anew.
    Edited,
    // A copy laid out to be drawn (Export..., zindle-style's pages), which
    // no change follows: a text with no break opportunity at all wraps
    // anywhere as well, at the very same places, at once. A copy in
    // WrapAnywhere keeps the mode the editor chose for it.
    LaidOut,
    // A new document about to get its text outside the editor
    // (zindle-style's): it starts in QTextEdit's own mode,
    // QTextOption::WrapAtWordBoundaryOrAnywhere, so that its pages break a
    // word longer than a line where the editor's do, rather than letting it
    // run past the page's edge.
    New,
};

// The one place that decides the wrap mode of a text whose lines break
// where the editor breaks them, at the least cost: the mode that lays it
// out in time growing with its length. That is
// QTextOption::WrapAtWordBoundaryOrAnywhere, or QTextOption::WrapAnywhere
// while a paragraph holds a word longer than kLongWordCharacters: wrapping
// at word boundaries first, Qt's line breaking measures the rest of such a
// word again for every line it fills, so that its layout takes time growing
// with the square of its length (52 s for a word of a million characters
// after a single space). Wrapping anywhere breaks a text of one word
// between the very same grapheme clusters; in a text that has other words
// too, it also breaks a word that ends a line where the line is full,
// instead of moving it to the next. A shorter word is laid out in good time
// either way, and a change of mode lays the whole text out anew. A mode
// other than these two is left alone. position, charsRemoved and charsAdded
// say what changed (see TWrappedText::Edited).
void wrapWordsOrAnywhere(QTextDocument &document, int position, int charsRemoved, int charsAdded,
    TWrappedText text = TWrappedText::Edited);

} // namespace zindle

// The line layouts that a QTextDocument keeps for its paragraphs.
//
// Every edit of a paragraph (a format change, a removed or inserted piece)
// invalidates the paragraph's layout, and Qt's invalidation walks every line
// the layout still holds. A long paragraph that was laid out has many lines,
// so a long series of edits to it grows with the square of its length. Bulk
// edits of hidden text drop the lines first and have them laid out once,
// when they are done.
#pragma once

class QTextDocument;

// Drops the lines of every paragraph of the document. Until they are laid
// out again the paragraphs draw nothing, so only text that nobody sees may
// be left in this state.
void DropBlockLayouts(QTextDocument *document);

// Lays out again the paragraphs that DropBlockLayouts left bare and no edit
// has laid out since.
void LayOutBareBlocks(QTextDocument *document);

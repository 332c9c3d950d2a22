/*
 * Drops the undo history, then swaps the whole text as one undo step.
 */
#include "documenttext.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace zindle {

void replaceDocumentText(QTextDocument *document, const QString &text)
{
    // Switching undo off is what clears the stacks.
    document->setUndoRedoEnabled(false);
    document->setUndoRedoEnabled(true);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The block left after the removal can keep its old formats, so both are reset before
    // inserting.
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.insertText(text, QTextCharFormat());
    cursor.endEditBlock();
}

} // namespace zindle

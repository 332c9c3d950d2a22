/*
 * Strips paragraphs of their line layouts and later restores the missing ones.
 */
#include "blocklayouts.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

void DropBlockLayouts(QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        block.clearLayout();
}

void LayOutBareBlocks(QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // A paragraph that has lines was laid out since; marking it dirty would repeat that work.
        if (block.layout()->lineCount() == 0)
            document->markContentsDirty(block.position(), block.length());
    }
}

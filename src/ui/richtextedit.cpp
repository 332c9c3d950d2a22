#include "richtextedit.h"

#include "clipboardforms.h"

#include <QMimeData>

namespace zindle {

TRichTextEdit::TRichTextEdit(QWidget *parent)
    : QTextEdit(parent)
{ }

QMimeData *TRichTextEdit::createMimeDataFromSelection() const
{
    return clipboardFormsFromSelection(textCursor());
}

bool TRichTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return (acceptRichText() && source->hasHtml()) || source->hasText();
}

void TRichTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly())
        return;
    if (acceptRichText() && source->hasHtml())
        insertHtml(source->html());
    else if (source->hasText())
        insertPlainText(source->text());
    else
        return;
    ensureCursorVisible();
}

} // namespace zindle

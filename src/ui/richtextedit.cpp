#include "richtextedit.h"

#include "clipboardforms.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace zindle {

TRichTextEdit::TRichTextEdit(QWidget *parent)
    : QTextEdit(parent)
{ }

void TRichTextEdit::setCommandMenu(QMenu *menu)
{
    FCommandMenu = menu;
}

QAction *TRichTextEdit::commandOfKey(const QKeyEvent *key) const
{
    if (!FCommandMenu)
        return nullptr;
    // The keypad's keys and a layout switch count as the plain key.
    const QKeyCombination combination = key->keyCombination();
    const QKeySequence pressed(QKeyCombination(
        combination.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
        combination.key()));
    for (QAction *action : FCommandMenu->actions()) {
        if (action->shortcuts().contains(pressed))
            return action;
    }
    return nullptr;
}

bool TRichTextEdit::event(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QTextEdit::event(event);
    QAction *action = commandOfKey(static_cast<QKeyEvent *>(event));
    if (!action)
        return QTextEdit::event(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key so that it arrives as a key press, below.
        event->accept();
        return true;
    }
    Q_EMIT commandKeyPressed(action);
    return true;
}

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

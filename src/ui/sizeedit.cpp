#include "sizeedit.h"

#include <QFocusEvent>

TSizeEdit::TSizeEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // An input method commits text without a key press, past the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TSizeEdit::focusInEvent(QFocusEvent *event)
{
    // QLineEdit selects its whole text when Tab brings the focus in.
    const int caret = cursorPosition();
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!hadSelection && hasSelectedText())
        setCursorPosition(caret);
}

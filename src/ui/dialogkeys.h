// The keys a dialog answers to whichever of its controls has the focus.
#pragma once

#include <QKeyEvent>

namespace zindle {

// Enter, the keypad's Enter or Esc, with no modifier: only the bare key
// presses a dialog's button, as Ctrl+Enter or Shift+Esc presses nothing (the
// keypad's Enter carries the keypad modifier).
inline bool isDialogKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Escape:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Enter:
        return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace zindle

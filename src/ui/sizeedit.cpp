#include "sizeedit.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QMouseEvent>

namespace zindle {

TSizeEdit::TSizeEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // An input method commits text without a key press, past the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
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

// The middle button pastes the primary selection on release; neither half of
// its click reaches the box.
void TSizeEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->ignore();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void TSizeEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->ignore();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Refused also when a drag event is sent to the box directly, which skips
// the accept-drops check; an unaccepted drop leaves its source as it was.
void TSizeEdit::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void TSizeEdit::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void TSizeEdit::dropEvent(QDropEvent *event)
{
    event->ignore();
}

} // namespace zindle

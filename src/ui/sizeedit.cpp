#include "sizeedit.h"

#include "sizeboxes.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zindle {

TSizeEdit::TSizeEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // An input method commits text without a key press, past the key filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

void TSizeEdit::setPair(TSizeBoxes *pair)
{
    FPair = pair;
}

void TSizeEdit::keyPressEvent(QKeyEvent *event)
{
    if (FPair && FPair->txtFontSizeKeyPress(this, event)) {
        // Dropped here, so that the window does not take it either.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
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

// The exit rule goes first; QLineEdit's own handling of the exit (the
// selection dropped, editingFinished) then finds the corrected text.
void TSizeEdit::focusOutEvent(QFocusEvent *event)
{
    if (FPair)
        FPair->txtFontSizeExit(this);
    QLineEdit::focusOutEvent(event);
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

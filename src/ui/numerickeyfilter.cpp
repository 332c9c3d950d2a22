/*
 * Turns a key press into the 8-bit character it types and has FilterNumericKey judge that against
 * the box's text, selection and limits. keyPress only reads the box: false lets the key go on to
 * it, true holds the key back.
 */
#include "numerickeyfilter.h"

#include "filternumerickey.h"
#include "keycodes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

namespace zindle {

namespace {

constexpr quint8 kUnmappable = '?';

} // namespace

TNumericKeyFilter::TNumericKeyFilter(std::function<void()> beep)
    : FBeep(std::move(beep))
{ }

std::optional<quint8> TNumericKeyFilter::typedCharacter(const QKeyEvent *event)
{
    const int key = event->key();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    switch (key) {
    case Qt::Key_Backspace:
        return ctrl ? kKeyCtrlBackspace : kKeyBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ctrl ? kKeyCtrlEnter : kKeyEnter;
    default:
        break;
    }
    // Ctrl+Z gives 25 + 1 = 26. Ctrl with Alt is left to the text below, since AltGr can arrive as
    // that pair and type a printable character.
    if (ctrl && !alt && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<quint8>(key - Qt::Key_A + 1);
    // Tab and Esc belong to the window; the other special keys type nothing.
    if (key >= Qt::Key_Escape && key < Qt::Key_unknown)
        return std::nullopt;
    const QString text = event->text();
    if (text.isEmpty())
        return std::nullopt;
    // A character above U+FFFF takes two UTF-16 units, so the size test catches it; the euro sign,
    // U+20AC, fails the second test.
    if (text.size() != 1 || text.at(0).unicode() > 0xFF)
        return kUnmappable;
    return static_cast<quint8>(text.at(0).unicode());
}

bool TNumericKeyFilter::keyPress(
    const QLineEdit *box, const QKeyEvent *event, const TNumericLimits &limits) const
{
    const std::optional<quint8> key = typedCharacter(event);
    if (!key)
        return false;
    const qsizetype selLength = box->hasSelectedText() ? box->selectedText().size() : 0;
    // Without a selection the caret counts as an empty one. With one, its start is needed, as the
    // caret may stand at either end.
    const qsizetype selStart
        = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    switch (FilterNumericKey(box->text(), selStart, selLength, *key, limits)) {
    case TKeyVerdict::Pass:
        return false;
    case TKeyVerdict::Drop:
        // Enter and Ctrl+Enter: a single-line box inserts nothing for them and
        // passes them on, so the window's default button still takes Enter.
        return false;
    case TKeyVerdict::Refuse:
        if (FBeep)
            FBeep();
        return true;
    }
    return true;
}

} // namespace zindle

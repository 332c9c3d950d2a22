/*
 * Walks the focus chain one widget at a time and returns the first one isTabStop accepts. That
 * test weighs focus policy, enabled state, visibility and membership of the window, then treats
 * auto-exclusive radio buttons by their group.
 */
#include "tabstops.h"

#include <QRadioButton>
#include <QWidget>

namespace zindle {

namespace {

// The radio buttons that check one another: those of one parent.
bool sameOptionGroup(const QWidget *a, const QWidget *b)
{
    const auto *left = qobject_cast<const QRadioButton *>(a);
    const auto *right = qobject_cast<const QRadioButton *>(b);
    return left && right && left->autoExclusive() && right->autoExclusive()
        && left->parentWidget() == right->parentWidget();
}

bool isTabStop(const QWidget *window, const QWidget *from, const QWidget *candidate)
{
    if (!(candidate->focusPolicy() & Qt::TabFocus) || !candidate->isEnabled()
        || !candidate->isVisibleTo(window) || !window->isAncestorOf(candidate))
        return false;
    const auto *radio = qobject_cast<const QRadioButton *>(candidate);
    if (!radio || !radio->autoExclusive())
        return true;
    // Without the group test, Tab from an unchecked button could stop on the checked one beside it
    // instead of leaving the group.
    return radio->isChecked() && !sameOptionGroup(from, candidate);
}

} // namespace

QWidget *nextTabStop(const QWidget *window, QWidget *from, bool next)
{
    QWidget *candidate = from;
    // The chain is a ring, so the walk ends at the latest when it is back at from.
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (isTabStop(window, from, candidate))
            return candidate;
    } while (candidate != from);
    return nullptr;
}

} // namespace zindle

// Where Tab and Shift+Tab move the focus in a window of option groups.
//
// An unchecked radio button of an option group is no Tab stop: the keyboard
// enters a group on its checked button and leaves it with the next Tab; the
// arrow keys move within the group.
#pragma once

class QWidget;

namespace zindle {

// The next (or, with next false, the previous) Tab stop of window after
// from, along the window's focus chain; none when there is no other.
QWidget *nextTabStop(const QWidget *window, QWidget *from, bool next);

} // namespace zindle

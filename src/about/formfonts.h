// Fonts and placement shared by the About dialog and the wait window.
//
// Their design speaks of the classic 8-point dialog font (height -11) and
// 10-point labels (height -13). Here the form font is the desktop's default
// UI font, and a -13 label gets that font scaled by 13/11, so the two keep
// their proportion on any desktop while the fixed pixel geometry stays.
#pragma once

#include <QFont>

class QWidget;

namespace zindle::forms {

// base scaled from the design's height 11 to the given design height.
QFont fontOfDesignHeight(QFont base, int designHeight);

// Moves a top-level window to the middle of its screen's available area.
void centerOnScreen(QWidget *window);

} // namespace zindle::forms

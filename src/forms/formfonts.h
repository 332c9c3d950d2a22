// Fonts and placement shared by the program's windows.
//
// Their design speaks of the classic 8-point dialog font (height -11) and
// 10-point labels (height -13), with every control at a fixed pixel place
// and size. Here the form font is the desktop's default UI face at those 8
// points, so the captions fit the fixed geometry on any desktop, and a -13
// label gets that font scaled by 13/11, so the two keep their proportion.
#pragma once

#include <QFont>

class QWidget;

namespace zindle {

// The desktop's default UI face at the design's 8 points.
QFont formFont();

// base scaled from the design's height 11 to the given design height.
QFont fontOfDesignHeight(QFont base, int designHeight);

// Moves a top-level window to the middle of its screen's available area.
void centerOnScreen(QWidget *window);

} // namespace zindle

#include "zindle.h"

void TfrmZindle::rdoSameSizeClick() {}
void TfrmZindle::spnButtonUpClick() {}
void TfrmZindle::spnButtonDownClick() {}
bool TfrmZindle::txtFontSizeKeyPress(QLineEdit *, QKeyEvent *) { return false; }
void TfrmZindle::txtFontSizeExit(QLineEdit *) {}
void TfrmZindle::StepSize(QWidget *, bool, int) {}

#include "zindle.h"

void TfrmZindle::cmdRedoClick() {}
void TfrmZindle::cmdCancelClick() {}
void TfrmZindle::RunFinished(TThreadZindle *) {}

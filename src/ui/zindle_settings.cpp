#include "zindle.h"

QStringList TfrmZindle::LoadSettings() { return {}; }
void TfrmZindle::SaveSettings() {}

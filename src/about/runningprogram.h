// The file of the running program itself, for reading its own version.
#pragma once

#include <QString>

namespace zindle {

// A name under which the running program's file can be opened, even when the
// file has been moved or replaced since the program started, where the
// system allows that.
QString runningProgramPath();

// The running program's version as every program shows it (zindle-style
// --version, the About dialog after the title and " v."): the four parts of
// its file version as GetFileVersionText() writes them, such as 1.01.00.00;
// empty when the program carries none.
QString runningProgramVersion();

} // namespace zindle

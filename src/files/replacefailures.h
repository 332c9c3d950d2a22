// The failures of a replacing write in the words both systems share, for
// newfile_posix.cpp and newfile_windows.cpp.
#pragma once

#include "replacefile.h"

#include <QString>

namespace zindle {

// The name was refused by the rules in replacefile.h.
TReplaceFailure refusal(const QString &reason);

// The system refused a step of the write.
TReplaceFailure systemFailure(const QString &reason);

// A path in a message, with the system's separators, on one bounded line.
QString shownPath(const QString &path);

// "it is <what>", or "it links to <linkedTo>, which is <what>" when the name
// is a link (linkedTo is not empty).
QString described(const QString &linkedTo, const QString &what);

} // namespace zindle

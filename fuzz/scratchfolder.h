// A folder of the target's own for the files it reads and writes, made once
// per process: in memory (/dev/shm) where the system offers it, since the
// replacing write syncs every file it writes.
#pragma once

#include <QString>

namespace zindle::fuzz {

// The path of a file of that name in the folder.
QString scratchFile(const QString &name);

} // namespace zindle::fuzz

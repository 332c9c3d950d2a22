// Folders that belong to the system's package manager.
//
// A program installed there (by a package or "make install") must never
// write beside itself, even when it could, as root does; a copy run from its
// build folder or from a folder of the user's keeps its settings beside it.
#pragma once

#include <QString>

namespace zindle {

// True when the absolute path is /usr, /usr/local or /opt, or lies below one
// of them. The path is compared as written after removing "." and ".."
// parts; a relative path is never under a prefix.
bool isUnderSystemPrefix(const QString &path);

} // namespace zindle

// Which names in Qt's font list are families of their own.
//
// With fontconfig, Qt also lists the generic names "Serif", "Sans Serif" and
// "Monospace", which are aliases of other families; fontconfig's own list
// of families tells them apart. On Windows, Qt lists the families the
// system enumerates, each of them a family of its own.
#pragma once

#include <QSet>
#include <QString>
#include <optional>

namespace zindle {

// The names the font system knows as families; nothing when every name Qt
// lists is one.
std::optional<QSet<QString>> systemFamilyNames();

} // namespace zindle

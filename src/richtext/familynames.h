// Which names in Qt's font list are families of their own, and which of
// those Qt can load.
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

// Whether Qt can load the family's face for drawing and measuring. On
// Windows, Qt's GDI font engine reads a face's outline metrics without
// asking whether GDI gave any, and GDI gives none for a face that carries
// colour bitmaps only (an emoji font in the CBDT form): loading such a face
// would end the program.
bool isLoadableFamily(const QString &family);

} // namespace zindle

// The installed font families under the names the font system gives them.
//
// Qt lists a family that two foundries install twice, as "Name [foundry]";
// no other program knows that form (fontconfig matches it to its default
// face), so neither a font list nor a clipboard form may carry it. Qt also
// lists the generic names "Serif", "Sans Serif" and "Monospace", which are
// fontconfig aliases of other families, not families of their own.
#pragma once

#include <QString>
#include <QStringList>

namespace zindle {

// The family part of a name as Qt lists it: "C059 [urw]" gives "C059"; a
// name without a foundry is returned as it is.
QString familyOfListedName(const QString &name);

// Every installed family once, by its own name, in the font database's
// order; names that the font system knows as no family's name (fontconfig's
// generic aliases) are left out.
QStringList installedFamilies();

// The name a saved font takes in the lists: a "Name [foundry]" form whose
// family is installed becomes that family's name; any other name stays as
// it was saved.
QString savedFontFamily(const QString &saved, const QStringList &installedFamilies);

} // namespace zindle

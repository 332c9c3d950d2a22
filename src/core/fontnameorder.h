// The order of a font list: names sorted without regard to letter case, in
// the user's locale. The window's selected list keeps its rows in this order
// and the styling run cycles through them in it, so every list of fonts that
// a run gets, from the window or from elsewhere, is put in order here.
#pragma once

#include <QString>
#include <QStringList>

namespace zindle {

// Whether left comes before right.
bool fontNameLess(const QString &left, const QString &right);

// The names in that order; equal names keep their order among themselves.
QStringList sortedFontNames(QStringList names);

} // namespace zindle

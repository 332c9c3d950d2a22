/*
 * Answers font lookups by index from a list stored at construction.
 */
#include "fixedfontlist.h"

#include <utility>

namespace zindle {

TFixedFontList::TFixedFontList(QStringList names)
    : FNames(std::move(names))
{ }

int TFixedFontList::Count() const
{
    return int(FNames.size());
}

QString TFixedFontList::name(int index) const
{
    // An index out of range gives an empty string.
    return FNames.value(index);
}

} // namespace zindle

/*
 * Keeps the list twice, by exact spelling and by folded name, and asks for the exact one first:
 * with "Arial" before "ARIAL", each finds itself and "arial" finds "Arial".
 */
#include "familynameindex.h"

namespace zindle {

TFamilyNameIndex::TFamilyNameIndex(const QStringList &families)
{
    for (const QString &family : families) {
        FExact.insert(family);
        const QString folded = family.toCaseFolded();
        if (!FFolded.contains(folded))
            FFolded.insert(folded, family);
    }
}

std::optional<QString> TFamilyNameIndex::familyNamed(const QString &name) const
{
    if (FExact.contains(name))
        return name;
    const auto found = FFolded.constFind(name.toCaseFolded());
    if (found == FFolded.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace zindle

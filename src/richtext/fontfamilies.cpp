/*
 * Turns the names Qt lists, or a saved one, into plain family names by cutting off the foundry,
 * and checks the result against the families that are installed.
 */
#include "fontfamilies.h"

#include "familynameindex.h"
#include "familynames.h"

#include <QFontDatabase>
#include <QSet>

namespace zindle {

QString familyOfListedName(const QString &name)
{
    // Qt appends the foundry as " [foundry]"; a family's own name ends in "]"
    // only in that form.
    if (!name.endsWith(u']'))
        return name;
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ["));
    return open > 0 ? name.left(open) : name;
}

QStringList installedFamilies()
{
    QStringList families;
    QSet<QString> seen;
    const std::optional<QSet<QString>> known = systemFamilyNames();
    const QStringList listed = QFontDatabase::families();
    for (const QString &name : listed) {
        const QString family = familyOfListedName(name);
        // Two foundries' forms of one family give the same name, and only the first is kept. The
        // loading test comes last, so it is made only for names that pass the others.
        if ((!known || known->contains(family)) && !seen.contains(family)
            && isLoadableFamily(family)) {
            seen.insert(family);
            families.append(family);
        }
    }
    return families;
}

QString savedFontFamily(const QString &saved, const QStringList &installedFamilies)
{
    const QString family = familyOfListedName(saved);
    // The index is built only when a foundry was really cut off.
    if (family != saved && TFamilyNameIndex(installedFamilies).contains(family))
        return family;
    return saved;
}

} // namespace zindle

/*
 * Sorts font names through one shared collator, built at the first comparison and kept until the
 * program ends.
 */
#include "fontnameorder.h"

#include <QCollator>
#include <algorithm>

namespace zindle {

namespace {

const QCollator &nameCollator()
{
    // A default locale set after that first call no longer changes the order.
    static const QCollator collator = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

} // namespace

bool fontNameLess(const QString &left, const QString &right)
{
    return nameCollator().compare(left, right) < 0;
}

QStringList sortedFontNames(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), fontNameLess);
    return names;
}

} // namespace zindle

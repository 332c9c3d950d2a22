#include "systemprefix.h"

#include <QDir>
#include <QLatin1StringView>

namespace zindle {

bool isUnderSystemPrefix(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    // /usr/local lies inside /usr; it is named for the reader.
    for (const QLatin1StringView prefix :
        { QLatin1StringView("/usr"), QLatin1StringView("/usr/local"), QLatin1StringView("/opt") }) {
        if (clean == prefix || clean.startsWith(prefix + u'/'))
            return true;
    }
    return false;
}

} // namespace zindle

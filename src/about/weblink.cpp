#include "weblink.h"

namespace zindle {

QUrl webAddressUrl(const QString &caption)
{
    const QString address = caption.trimmed();
    if (address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        return QUrl(address);
    }
    // "host:port" would otherwise parse as a URL whose scheme is the host.
    return QUrl(QStringLiteral("https://") + address);
}

} // namespace zindle

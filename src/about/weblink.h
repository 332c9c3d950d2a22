// The address that the About dialog's web link opens.
#pragma once

#include <QString>
#include <QUrl>

namespace zindle {

// The link's caption as a URL for the user's browser: a bare host name
// (optionally with a path) gets "https://"; a caption that already names
// http or https is taken as it stands.
QUrl webAddressUrl(const QString &caption);

} // namespace zindle

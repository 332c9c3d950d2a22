/*
 * Passes the caption's URL to Qt's desktop services, ignoring the owner.
 */
#include "openweblink.h"
#include "weblink.h"

#include <QDesktopServices>

namespace zindle {

void openWebLink(const QString &caption, QWidget *)
{
    QDesktopServices::openUrl(webAddressUrl(caption));
}

} // namespace zindle

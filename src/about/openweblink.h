// Opening the About dialog's web link in the user's browser.
#pragma once

#include <QString>

class QWidget;

namespace zindle {

// Opens the address that caption shows (webAddressUrl) with the system's own
// means, owner's window being the one a message of the system would belong
// to. Whether it could be opened is not reported.
void openWebLink(const QString &caption, QWidget *owner);

} // namespace zindle

/*
 * Falls back to Qt's offscreen platform through the process environment; a variable set to an
 * empty string counts as unset.
 */
#include "offscreenplatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace zindle {

void useOffscreenWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

} // namespace zindle

/*
 * Gives 96 under Qt::AA_Use96Dpi, whatever the screen says, else the primary screen's vertical
 * logical DPI, rounded.
 */
#include "screendpi.h"

#include <QGuiApplication>
#include <QScreen>

namespace zindle {

int layoutDpi()
{
    constexpr int kDefaultDpi = 96;
    if (QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return kDefaultDpi;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : kDefaultDpi;
}

} // namespace zindle

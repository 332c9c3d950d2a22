// zindle-style: Zindle's styling on the command line (stylecommand.h).
#include "fileversion.h"
#include "offscreenplatform.h"
#include "stylecommand.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    zindle::useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("zindle-style"));
    // The version the window's About shows, read from the same note that
    // the build puts into this program.
    QString version;
    GetFileVersionText(QStringLiteral("/proc/self/exe"), 4, version);
    QGuiApplication::setApplicationVersion(version);
    return zindle::runStyleCommand(QGuiApplication::arguments());
}

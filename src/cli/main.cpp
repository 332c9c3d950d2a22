// zindle-style: Zindle's styling on the command line (stylecommand.h).
#include "offscreenplatform.h"
#include "outofmemory.h"
#include "runningprogram.h"
#include "stylecommand.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <new>

using namespace zindle;

int main(int argc, char **argv)
{
    exitOnOutOfMemory();
    try {
        useOffscreenWithoutDisplay();
        // Standard error carries this program's own messages and nothing
        // else on success: Qt's notes to developers (such as that
        // XDG_RUNTIME_DIR is not set, under cron or su) stay unsaid unless
        // QT_LOGGING_RULES asks for them.
        QLoggingCategory::setFilterRules(
            QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("zindle-style"));
        // The version the window's About shows, read the same way from what
        // the build puts into this program (Qt's own default on Windows
        // would be the resource's "1.1.0.0" string).
        QGuiApplication::setApplicationVersion(runningProgramVersion());
        return runStyleCommand(QGuiApplication::arguments());
    } catch (const std::bad_alloc &) {
        exitOutOfMemory();
    }
}

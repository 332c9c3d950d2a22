#include "zindleapplication.h"

#include "errorbox.h"

#include <exception>

namespace zindle {

TZindleApplication::TZindleApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // The name, not the display name: a display name would be appended to
    // every window title ("Zindle!! - Zindle").
    setApplicationName(QString::fromUtf16(kApplicationTitle));
    setDesktopFileName(QString::fromUtf16(kApplicationId));
}

bool TZindleApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace zindle

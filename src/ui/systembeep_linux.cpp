/*
 * Passes the alert on to Qt's static beep call.
 */
#include "systembeep.h"

#include <QApplication>

namespace zindle {

void systemBeep()
{
    QApplication::beep();
}

} // namespace zindle

/*
 * Takes the scan's value without asking whether the scan was complete.
 */
#include "lenientstrtoint.h"

#include "integerscan.h"

namespace zindle {

int lenientStrToInt(const QString &text)
{
    return scanInteger(text).value;
}

} // namespace zindle

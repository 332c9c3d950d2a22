#include "lenientstrtoint.h"

#include "integerscan.h"

int LenientStrToInt(const QString &text)
{
    return ScanInteger(text).value;
}

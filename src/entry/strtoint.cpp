#include "strtoint.h"

#include "econverterror.h"
#include "integerscan.h"

namespace zindle {

int strToInt(const QString &text)
{
    int value = 0;
    if (!tryStrToInt(text, value))
        throw EConvertError(invalidIntegerMessage(text));
    return value;
}

bool tryStrToInt(const QString &text, int &value)
{
    const TIntegerScan scan = scanInteger(text);
    if (!scan.complete)
        return false;
    value = scan.value;
    return true;
}

QString invalidIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

} // namespace zindle

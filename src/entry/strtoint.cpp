#include "strtoint.h"

#include "econverterror.h"
#include "integerscan.h"

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(InvalidIntegerMessage(text));
    return value;
}

bool TryStrToInt(const QString &text, int &value)
{
    const IntegerScan scan = ScanInteger(text);
    if (!scan.complete)
        return false;
    value = scan.value;
    return true;
}

QString InvalidIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

/*
 * Reads whole numbers through one scanner, which reports both a value and whether the entire text
 * was used. tryStrToInt() accepts complete scans alone, strToInt() turns its refusal into an
 * exception, and lenientStrToInt() takes the value either way.
 */
#include "strtoint.h"

#include "econverterror.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zindle {

namespace {

struct TIntegerScan
{
    // True when the whole text is a whole number within the signed 32-bit range.
    bool complete = false;
    // The value with its sign when complete; otherwise what lenientStrToInt
    // gives.
    int value = 0;
};

int digitValue(QChar c, int base)
{
    // Plain range tests admit ASCII digits alone; other scripts' digits give -1. In base 16 both
    // "c" and "C" give 12.
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= u'0' && u <= u'9')
        digit = u - u'0';
    else if (base == 16 && u >= u'a' && u <= u'f')
        digit = u - u'a' + 10;
    else if (base == 16 && u >= u'A' && u <= u'F')
        digit = u - u'A' + 10;
    return digit;
}

TIntegerScan scanInteger(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // The "$" is looked for after the sign, so "-$1F" reads as -31 and "$-1F" yields no digit.
    int base = 10;
    if (i < n && text.at(i) == u'$') {
        base = 16;
        ++i;
    }
    // The magnitude may reach 2^31 for the most negative number.
    const std::int64_t ceiling
        = negative ? std::int64_t { 1 } << 31 : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    // Counted because a magnitude of 0 cannot tell "0" from a text without digits.
    qsizetype digits = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        const int digit = digitValue(text.at(i), base);
        if (digit < 0)
            break;
        // Cannot overflow: magnitude is at most 2^31, and 16 times that plus 15 fits easily in 64
        // bits.
        const std::int64_t next = magnitude * base + digit;
        // The check precedes the assignment, so the last value that fitted survives: "2147483648"
        // stops at its final 8 and leaves 214748364.
        if (next > ceiling) {
            overflow = true;
            break;
        }
        magnitude = next;
        ++digits;
    }
    TIntegerScan scan;
    scan.complete = digits > 0 && i == n && !overflow;
    // The sign is applied in 64 bits, since 2^31 has no positive int. The other branch needs its
    // cap for the same reason: "-2147483648x" leaves a magnitude of 2^31, which becomes
    // 2147483647.
    if (scan.complete)
        scan.value = static_cast<int>(negative ? -magnitude : magnitude);
    else
        scan.value
            = static_cast<int>(std::min<std::int64_t>(magnitude, std::numeric_limits<int>::max()));
    return scan;
}

} // namespace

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
    // Assigned after the check, so a refused text leaves the caller's variable alone.
    value = scan.value;
    return true;
}

QString invalidIntegerMessage(const QString &text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

int lenientStrToInt(const QString &text)
{
    return scanInteger(text).value;
}

} // namespace zindle

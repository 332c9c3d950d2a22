/*
 * Turns each byte into one UTF-16 unit, by table for 0x80 to 0x9F and by plain widening elsewhere,
 * so no input fails.
 */
#include "windows1252.h"

#include <array>

namespace zindle {

namespace {

// Where the code page parts from Latin-1: the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> kFrom80To9F = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', //
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', //
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', //
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', //
};

char16_t fromByte(unsigned char byte)
{
    // Byte 0x80 gives index 0, the euro sign; 0x9F gives index 31, the last entry.
    if (byte >= 0x80 && byte <= 0x9F)
        return kFrom80To9F[byte - 0x80];
    return char16_t(byte);
}

} // namespace

QString fromWindows1252(QByteArrayView data)
{
    // Left uninitialized, so the loop must fill every unit; one unit a byte makes the sizes match.
    QString text(data.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : data)
        *out++ = QChar(fromByte(static_cast<unsigned char>(byte)));
    return text;
}

} // namespace zindle

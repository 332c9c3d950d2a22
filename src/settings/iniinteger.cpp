/*
 * Brings a stored number into the form tryStrToInt() reads, by decoding UTF-8, stripping blanks
 * and rewriting the hexadecimal prefix.
 */
#include "iniinteger.h"

#include "strtoint.h"

#include <QString>

namespace zindle {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

QStringView trimmed(QStringView text)
{
    // The emptiness test comes first because front() and back() need a character; a text of blanks
    // only ends up empty.
    while (!text.empty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.empty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

std::optional<int> parseIniInteger(std::string_view text)
{
    const QString utf16 = QString::fromUtf8(text.data(), qsizetype(text.size()));
    QString number = trimmed(utf16).toString();
    // The file's "0x" is the whole-number reading's "$"; it may follow a sign.
    const qsizetype afterSign = number.startsWith(u'+') || number.startsWith(u'-') ? 1 : 0;
    // For "-0x1F" afterSign is 1, so the two characters after the sign are replaced, giving
    // "-$1F".
    if (QStringView(number).sliced(afterSign).startsWith(u"0x", Qt::CaseInsensitive))
        number.replace(afterSign, 2, QStringLiteral("$"));
    int value = 0;
    if (!tryStrToInt(number, value))
        return std::nullopt;
    return value;
}

} // namespace zindle

#include "inputtext.h"

#include "commanderrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

bool isContinuationByte(char byte)
{
    return (uchar(byte) & 0xC0) == 0x80;
}

// The decoder may take a few bytes of a bad sequence (an encoded
// surrogate, say) before it fails; the user is shown where the sequence
// starts.
qsizetype characterStart(const QByteArray &bytes, qsizetype failed)
{
    qsizetype start = failed;
    while (start > 0 && failed - start < 3 && start < bytes.size()
        && isContinuationByte(bytes.at(start)))
        --start;
    const bool leadByte = start < bytes.size() && (uchar(bytes.at(start)) & 0xC0) == 0xC0;
    return leadByte ? start : failed;
}

// The offset of the first byte that is no part of valid UTF-8: the
// longest prefix that decodes cleanly, found by halving, since the
// decoder only says that something failed. The whole length when every
// byte is part of a character and the last one is cut off.
qsizetype firstBadByte(const QByteArray &bytes)
{
    qsizetype good = 0;
    qsizetype bad = bytes.size() + 1;
    while (bad - good > 1) {
        const qsizetype mid = good + (bad - good) / 2;
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString ignored = decoder.decode(QByteArrayView(bytes).first(mid));
        // A sequence cut at mid is held back, not an error, until the end.
        if (decoder.hasError())
            bad = mid;
        else
            good = mid;
    }
    return characterStart(bytes, good);
}

QByteArray readAll(const QString &input, const QString &origin)
{
    QFile file;
    if (isStandardInput(input)) {
        if (!file.open(stdin, QIODevice::ReadOnly))
            throw EFileError(u"Cannot read %1: %2"_s.arg(origin, file.errorString()));
    } else {
        file.setFileName(input);
        if (QFileInfo(input).isDir())
            throw EFileError(u"Cannot read %1: it is a folder"_s.arg(origin));
        if (!file.open(QIODevice::ReadOnly))
            throw EFileError(u"Cannot read %1: %2"_s.arg(origin, file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EFileError(u"Cannot read %1: %2"_s.arg(origin, file.errorString()));
    return bytes;
}

} // namespace

bool isStandardInput(const QString &input)
{
    return input.isEmpty() || input == u"-"_s;
}

QString decodedUtf8(const QByteArray &bytes, const QString &origin)
{
    // Stateless: a character cut off at the end is an error too.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (!decoder.hasError())
        return text;
    const qsizetype bad = firstBadByte(bytes);
    if (bad == bytes.size())
        throw EFileError(u"%1 is not UTF-8 text: it ends inside a character"_s.arg(origin));
    throw EFileError(u"%1 is not UTF-8 text: the byte at offset %2 is no part of a UTF-8 "
                     "character"_s.arg(origin, QString::number(bad)));
}

QString readInputText(const QString &input)
{
    const QString origin = isStandardInput(input)
        ? u"the standard input"_s
        : u"\"%1\""_s.arg(QDir::toNativeSeparators(input));
    return decodedUtf8(readAll(input, origin), origin);
}

} // namespace zindle

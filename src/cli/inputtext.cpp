#include "inputtext.h"

#include "commanderrors.h"
#include "quotedtext.h"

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

void openInput(QFile &file, const QString &input, const QString &origin)
{
    bool opened = false;
    if (isStandardInput(input)) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        file.setFileName(input);
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened)
        throw EFileError(u"Cannot read %1: %2"_s.arg(origin, file.errorString()));
}

// "4 MiB (4194304 bytes)", or "100 bytes" for a size of no whole MiB.
QString byteCount(qint64 bytes)
{
    constexpr qint64 kMiB = 1024 * 1024;
    if (bytes % kMiB != 0)
        return u"%1 bytes"_s.arg(bytes);
    return u"%1 MiB (%2 bytes)"_s.arg(bytes / kMiB).arg(bytes);
}

// At most maxBytes + 1 bytes, so that an endless source (/dev/zero, a pipe
// that never closes its end after a flood) is read no further than it takes
// to know it is too large.
QByteArray readBounded(QFile &file, const QString &origin, qint64 maxBytes)
{
    QByteArray bytes(qsizetype(maxBytes) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            throw EFileError(u"Cannot read %1: %2"_s.arg(origin, file.errorString()));
        if (got == 0)
            break;
        filled += qsizetype(got);
    }
    if (filled > maxBytes)
        throw EFileError(u"Cannot read %1: it is larger than %2, the most a text may have"_s.arg(
            origin, byteCount(maxBytes)));
    bytes.truncate(filled);
    return bytes;
}

QByteArray readAll(const QString &input, const QString &origin, qint64 maxBytes)
{
    if (!isStandardInput(input) && QFileInfo(input).isDir())
        throw EFileError(u"Cannot read %1: it is a folder"_s.arg(origin));
    QFile file;
    openInput(file, input, origin);
    return readBounded(file, origin, maxBytes);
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

QString readInputText(const QString &input, qint64 maxBytes)
{
    const QString origin = isStandardInput(input) ? u"the standard input"_s
                                                  : quotedText(QDir::toNativeSeparators(input));
    return decodedUtf8(readAll(input, origin, maxBytes), origin);
}

} // namespace zindle

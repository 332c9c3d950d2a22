// The text zindle-style styles: a UTF-8 file, or standard input.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace zindle {

// Whether a command line's INPUT means standard input: absent or "-".
bool isStandardInput(const QString &input);

// Decodes UTF-8 (a leading byte order mark is dropped). Throws EFileError
// naming origin and the byte offset of the first bad sequence when bytes are
// no valid UTF-8.
QString decodedUtf8(const QByteArray &bytes, const QString &origin);

// The most bytes an input may have: 4 MiB, as the settings file. Styling
// takes about 30 µs a character in the release build (10 MB took 316 s), so
// a run at the bound ends within about two minutes, in some tens of bytes of
// memory a character; an endless input (/dev/zero) used to run until memory
// ran out.
inline constexpr qint64 kMaxInputBytes = 4 * 1024 * 1024;

// Reads the whole input, at most maxBytes + 1 bytes of it, and decodes it.
// Throws EFileError when it cannot be read, is larger than maxBytes or is no
// valid UTF-8.
QString readInputText(const QString &input, qint64 maxBytes = kMaxInputBytes);

} // namespace zindle

// The text zindle-style styles: a UTF-8 file, or standard input.
#pragma once

#include <QByteArray>
#include <QString>

namespace zindle {

// Whether a command line's INPUT means standard input: absent or "-".
bool isStandardInput(const QString &input);

// Decodes UTF-8 (a leading byte order mark is dropped). Throws EFileError
// naming origin and the byte offset of the first bad sequence when bytes are
// no valid UTF-8.
QString decodedUtf8(const QByteArray &bytes, const QString &origin);

// Reads the whole input and decodes it. Throws EFileError when it cannot be
// read or is no valid UTF-8.
QString readInputText(const QString &input);

} // namespace zindle

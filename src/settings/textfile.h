// Reading a text file the user hands over (a file dropped on the editor).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

namespace zindle {

// The largest text file read: as large as the settings file may be, some
// four million characters, far more than a styled card or message holds.
inline constexpr qint64 kMaxTextFileBytes = 4 * 1024 * 1024;

// Why a file was not read as text; the message names the file.
class ETextFileError final : public std::runtime_error
{
public:
    explicit ETextFileError(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
};

// The text of a file, decoded as the settings file is: UTF-8 (a byte order
// mark of UTF-8, UTF-16 or UTF-32 is followed), else Windows-1252. Reading
// never blocks: a named pipe or a device is refused unopened, as is a folder,
// a file larger than kMaxTextFileBytes, and one that holds control characters
// no text has (a picture, a program). Throws ETextFileError.
QString readTextFile(const QString &fileName);

// The text of a file's content, decoded as readTextFile() decodes it;
// nothing when it holds control characters no text has.
std::optional<QString> decodedTextFile(const QByteArray &data);

} // namespace zindle

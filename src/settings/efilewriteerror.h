// The error raised when the settings file cannot be written.
#pragma once

#include <QString>
#include <stdexcept>

namespace zindle {

class EFileWriteError final : public std::runtime_error
{
public:
    // The system refused the write.
    explicit EFileWriteError(const QString &path)
        : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString())
        , FPath(path)
    { }

    // The name was refused before anything was written (a link to a device,
    // a file with other names); reason says why and where a link leads.
    EFileWriteError(const QString &path, const QString &reason)
        : std::runtime_error(
            QStringLiteral("Unable to write to %1: %2").arg(path, reason).toStdString())
        , FPath(path)
    { }

    // The full path of the file that could not be written.
    const QString &path() const { return FPath; }

private:
    QString FPath;
};

} // namespace zindle

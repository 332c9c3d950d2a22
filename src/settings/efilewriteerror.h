// The error raised when the system refuses to write the settings file.
#pragma once

#include <QString>
#include <stdexcept>

namespace zindle {

class EFileWriteError final : public std::runtime_error
{
public:
    explicit EFileWriteError(const QString &path)
        : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString())
        , FPath(path)
    { }

    // The full path of the file that could not be written.
    const QString &path() const { return FPath; }

private:
    QString FPath;
};

} // namespace zindle

// The error of a file that cannot be read or written although the command
// line asked for it properly: a missing input, one that is no UTF-8 text, an
// output folder that cannot be written.
#pragma once

#include <QString>
#include <stdexcept>

namespace zindle {

class EFileError final : public std::runtime_error
{
public:
    explicit EFileError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    { }

    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

} // namespace zindle

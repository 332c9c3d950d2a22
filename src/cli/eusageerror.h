// The error of a command line that asks for something the program cannot
// do: an unknown option, a bad number, a font that is not installed.
#pragma once

#include <QString>
#include <stdexcept>

namespace zindle {

class EUsageError final : public std::runtime_error
{
public:
    explicit EUsageError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    { }

    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

} // namespace zindle

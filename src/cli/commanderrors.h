// The errors that end a zindle-style run early; the command tells them apart
// to give each its exit status (stylecommand.h).
#pragma once

#include <QString>
#include <stdexcept>

namespace zindle {

class ECommandError : public std::runtime_error
{
public:
    explicit ECommandError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    { }

    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

// A command line that asks for something the program cannot do: an unknown
// option, a bad number, a font that is not installed.
class EUsageError final : public ECommandError
{
public:
    using ECommandError::ECommandError;
};

// A file that cannot be read or written although the command line asked for
// it properly: a missing input, one that is no UTF-8 text, an output folder
// that cannot be written.
class EFileError final : public ECommandError
{
public:
    using ECommandError::ECommandError;
};

} // namespace zindle

// The error raised when a text is read as a number and is not one.
#pragma once

#include <QString>
#include <stdexcept>

namespace zindle {

// Derived from std::runtime_error so that the application's error box shows
// it like any other handler error; what() holds the message in UTF-8.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);

    // The message as the user sees it, without the full stop the error box adds.
    QString message() const;
};

} // namespace zindle

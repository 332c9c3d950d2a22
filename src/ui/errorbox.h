// Reporting errors raised in handlers.
//
// A handler reports a failure by throwing an exception derived from
// std::exception. The exception ends that handler only: it is caught where Qt
// calls into our code (runReported) or, as a last resort, at the application
// object (TZindleApplication::notify), and shown in the error box.
#pragma once

#include <QString>
#include <exception>
#include <utility>

namespace zindle {

// The caption of the error box and the application's name.
inline constexpr char16_t kApplicationTitle[] = u"Zindle";

// The text the error box shows for an error message: a full stop is added
// when the message's last character sorts after "." (a letter or a digit, but
// also "?" or "/"); "", "Done." or "Stop!" stay as they are.
QString errorBoxText(const QString &message);

// Shows the modal error box: title "Zindle", the error icon, one OK button.
void showErrorBox(const QString &message);

// Shows a modal notice of something done as asked but not in full (a paste
// that was cut): title "Zindle", the information icon, one OK button. A
// notice is no failure, so it does not wear the error icon.
void showNoticeBox(const QString &message);

// Runs a handler; an exception leaving it is shown in the error box instead
// of crossing Qt's event dispatch. Returns false when the handler failed.
template<typename Handler> bool runReported(Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception &error) {
        showErrorBox(QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace zindle

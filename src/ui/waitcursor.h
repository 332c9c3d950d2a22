// The wait cursor while the window draws or writes a long text, which takes
// seconds during which the window takes no input.
#pragma once

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace zindle {

// Shows the wait cursor until the returned guard goes.
[[nodiscard]] inline auto waitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

} // namespace zindle

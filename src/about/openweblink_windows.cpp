#include "openweblink.h"
#include "weblink.h"

#include <QUrl>
#include <QWidget>
#include <string>
// clang-format off
// shellapi.h uses the types that windows.h defines, so it comes after it.
#include <windows.h>
#include <shellapi.h>
// clang-format on

namespace zindle {

// The shell's "open" verb on the full address: a bare host name would be
// taken for a file name, so it gets its scheme first.
void openWebLink(const QString &caption, QWidget *owner)
{
    const std::wstring address = webAddressUrl(caption).toString().toStdWString();
    const auto window = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    ShellExecuteW(window, L"open", address.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

} // namespace zindle

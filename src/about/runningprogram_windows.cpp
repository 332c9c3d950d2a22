#include "runningprogram.h"

#include <string>
#include <windows.h>

namespace zindle {

// Windows keeps a running program's file from being replaced, so the module's
// own path names the file that is running.
QString runningProgramPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        // A path that filled the buffer may have been cut short.
        if (length < path.size()) {
            path.resize(length);
            return QString::fromStdWString(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace zindle

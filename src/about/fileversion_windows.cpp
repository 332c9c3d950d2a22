// The file version from a Windows executable's version resource.
#include "fileversion.h"
#include "regularfile.h"

#include <QDir>
#include <string>
#include <vector>
#include <windows.h>

namespace zindle {

std::optional<TFileVersion> readFileVersion(const QString &fileName)
{
    // Only a regular file is handed to the version API, which would open a
    // pipe or a device as readily.
    if (fileName.isEmpty() || !TRegularFile::open(fileName))
        return std::nullopt;
    const std::wstring path = QDir::toNativeSeparators(fileName).toStdWString();
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &unused);
    if (size == 0)
        return std::nullopt;
    std::vector<unsigned char> buffer(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, buffer.data()))
        return std::nullopt;
    // The root block holds the fixed file information; a resource without
    // it, or with a shorter one, has no version to give.
    void *block = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(buffer.data(), L"\\", &block, &length) || !block
        || length < sizeof(VS_FIXEDFILEINFO))
        return std::nullopt;
    const auto *info = static_cast<const VS_FIXEDFILEINFO *>(block);
    return TFileVersion { HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
        HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS) };
}

} // namespace zindle

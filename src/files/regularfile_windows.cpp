#include "regularfile.h"

#include <QDir>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <windows.h>

namespace zindle {

std::optional<TRegularFile> TRegularFile::open(const QString &fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS; a named
    // pipe without a free instance fails at once (ERROR_PIPE_BUSY) rather
    // than waiting for one.
    const std::wstring name = QDir::toNativeSeparators(fileName).toStdWString();
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    // Only a file on a disk is read: a pipe that did open, or a device such
    // as NUL or CON, is not.
    LARGE_INTEGER size;
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileSizeEx(handle, &size)) {
        CloseHandle(handle);
        return std::nullopt;
    }
    // The C run-time's descriptor owns the handle from here on.
    const int descriptor
        = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return std::nullopt;
    }
    return TRegularFile(descriptor, qint64(size.QuadPart));
}

TRegularFile::~TRegularFile()
{
    if (FDescriptor >= 0)
        _close(FDescriptor);
}

qint64 TRegularFile::read(char *data, qint64 maxBytes)
{
    return qint64(_read(FDescriptor, data, unsigned(qMin<qint64>(maxBytes, INT_MAX))));
}

} // namespace zindle

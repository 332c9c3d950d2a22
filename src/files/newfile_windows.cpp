// The replacing write on Windows: the new content goes to a fresh file
// beside the one it replaces, is flushed to the disk, and is renamed over
// it in one step (MoveFileExW); of several files, each earlier one is kept
// under a fresh name (ReplaceFileW's backup) until all new ones are in
// place, and moved back should one of them be refused its name. What the
// name stands for is looked at through a handle that follows its links
// (CreateFileW with backup semantics, so that a folder opens too): GetFileType tells a device (NUL,
// CON, COM1) or a named pipe from a file on a disk, GetFileInformationByHandle
// a folder, a read-only file and one with other names (hard links).
//
// Unlike on Linux, a kill while the file is written may leave the fresh file
// beside the old one, whole or in part: Windows gives a file its name when
// it is made. The new file takes its folder's permissions and the old one's
// hidden, system and archive marks; its owner is the user who writes it.
#include "newfile.h"
#include "replacefailures.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <string>
#include <windows.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

// The marks of the old file that the new one takes over.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM
    | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// ERROR_DISK_QUOTA_EXCEEDED (1295), which mingw-w64's headers do not name.
constexpr DWORD kDiskQuotaExceeded = 1295;

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

TSystemReason reasonOf(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return TSystemReason::NoSuchName;
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
        return TSystemReason::NotAFolder;
    case ERROR_CANT_RESOLVE_FILENAME:
        return TSystemReason::LinkLoop;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
        return TSystemReason::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return TSystemReason::DiskFull;
    case kDiskQuotaExceeded:
        return TSystemReason::QuotaUsedUp;
    case ERROR_FILE_TOO_LARGE:
        return TSystemReason::FileTooLarge;
    case ERROR_WRITE_FAULT:
        return TSystemReason::DeviceFault;
    default:
        return TSystemReason::Other;
    }
}

// The system's words for an error code, without the closing full stop.
QString systemWords(DWORD error)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString words = length > 0 ? QString::fromWCharArray(buffer, int(length)).trimmed()
                               : u"error %1"_s.arg(quint32(error));
    LocalFree(buffer);
    if (words.endsWith(u'.'))
        words.chop(1);
    return words;
}

TSystemError systemError(DWORD error)
{
    return { reasonOf(error), systemWords(error) };
}

class THandle final
{
public:
    explicit THandle(HANDLE handle)
        : FHandle(handle)
    { }
    ~THandle()
    {
        if (isValid())
            CloseHandle(FHandle);
    }
    THandle(const THandle &) = delete;
    THandle &operator=(const THandle &) = delete;

    bool isValid() const { return FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr; }
    HANDLE get() const { return FHandle; }

private:
    HANDLE FHandle;
};

// Opens what the name stands for at the end of its links, to be looked at
// only: no data is read or written, and a folder opens as well.
HANDLE openToLookAt(const std::wstring &name)
{
    return CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The file a name stands for once its links are followed.
struct TTarget
{
    QString path;
    // The end of the name's links, when the name is a link: the file that
    // messages speak of.
    QString linkedTo;
    // The file's marks, when there is a file.
    std::optional<DWORD> attributes;
};

// Whether the name is a symbolic link or a junction: a reparse point that
// stands for another name. Other reparse points (a file kept in the cloud,
// a deduplicated file) are files of their own.
bool isLink(const std::wstring &name)
{
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(name.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        && IsReparseTagNameSurrogate(found.dwReserved0);
}

// The full path of an open file, as the system names it after its links.
QString finalPath(HANDLE handle)
{
    std::wstring buffer(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(
        handle, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length >= buffer.size()) {
        buffer.resize(length + 1);
        length = GetFinalPathNameByHandleW(
            handle, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    if (length == 0 || length >= buffer.size())
        return {};
    buffer.resize(length);
    QString path = QString::fromStdWString(buffer);
    if (path.startsWith(u"\\\\?\\UNC\\"_s))
        path = u"\\\\"_s + path.mid(8);
    else if (path.startsWith(u"\\\\?\\"_s))
        path = path.mid(4);
    return QDir::fromNativeSeparators(path);
}

bool sameFolder(const QString &a, const QString &b)
{
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

std::optional<TReplaceFailure> followLinks(
    const QString &path, const std::wstring &name, TLinkReach reach, TTarget &target)
{
    const THandle end(openToLookAt(name));
    if (!end.isValid()) {
        const TSystemError error = systemError(GetLastError());
        const QString linked = QFileInfo(path).symLinkTarget();
        return brokenLink(linked.isEmpty() ? path : linked, error);
    }
    target.path = finalPath(end.get());
    if (target.path.isEmpty())
        return refusal(
            u"it is a link that cannot be followed (%1)"_s.arg(systemWords(GetLastError())));
    target.linkedTo = target.path;
    const QString ownFolder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (reach == TLinkReach::OwnFolder
        && !sameFolder(QFileInfo(target.path).absolutePath(), ownFolder))
        return linkOutsideOwnFolder(target.path);
    return std::nullopt;
}

std::optional<TReplaceFailure> checkReplaceable(TTarget &target, HANDLE handle)
{
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_CHAR:
        return notRegular(target.linkedTo, TFileKind::Device);
    case FILE_TYPE_PIPE:
        return notRegular(target.linkedTo, TFileKind::NamedPipe);
    default:
        return notRegular(target.linkedTo, TFileKind::Other);
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle, &information))
        return notRegular(target.linkedTo, TFileKind::Other);
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return notRegular(target.linkedTo, TFileKind::Folder);
    if (information.nNumberOfLinks > 1)
        return hardLinked(target.linkedTo, quint64(information.nNumberOfLinks));
    if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        return readOnly(target.linkedTo);
    target.attributes = information.dwFileAttributes;
    return std::nullopt;
}

// The file that path stands for, or why it may not be replaced.
std::optional<TReplaceFailure> findTarget(const QString &path, TLinkReach reach, TTarget &target)
{
    target = TTarget { QFileInfo(path).absoluteFilePath(), QString(), std::nullopt };
    const std::wstring name = native(path);
    if (isLink(name)) {
        if (std::optional<TReplaceFailure> failure = followLinks(path, name, reach, target))
            return failure;
    }
    const THandle file(openToLookAt(native(target.path)));
    // Nothing there, or nothing that can be looked at: the write says why.
    if (!file.isValid())
        return std::nullopt;
    return checkReplaceable(target, file.get());
}

// A name beside finalPath that nothing holds yet.
std::wstring freshName(const std::wstring &finalPath)
{
    return finalPath + L'.'
        + QString::number(QRandomGenerator::global()->generate(), 36).toStdWString();
}

// The new content's file until it takes the final name; removed unless it
// took it.
class TTemporaryFile final
{
public:
    TTemporaryFile() = default;
    ~TTemporaryFile()
    {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
        if (!FName.empty())
            DeleteFileW(FName.c_str());
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    // Makes the file beside finalPath under a name that was free; 0, or the
    // error code.
    DWORD create(const std::wstring &finalPath)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::wstring name = freshName(finalPath);
            FHandle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (FHandle != INVALID_HANDLE_VALUE) {
                FName = name;
                return 0;
            }
            const DWORD error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return error;
        }
        return ERROR_FILE_EXISTS;
    }

    // Writes every byte; 0, or the error code.
    DWORD writeAll(const QByteArray &bytes) const
    {
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
            DWORD written = 0;
            if (!WriteFile(FHandle, data, chunk, &written, nullptr))
                return GetLastError();
            if (written == 0)
                return ERROR_WRITE_FAULT;
            data += written;
            left -= qsizetype(written);
        }
        return 0;
    }

    // Puts every byte on disk, closes the file and gives it the kept marks;
    // 0, or the error code.
    DWORD settle(std::optional<DWORD> oldAttributes)
    {
        if (!FlushFileBuffers(FHandle))
            return GetLastError();
        const BOOL closed = CloseHandle(FHandle);
        FHandle = INVALID_HANDLE_VALUE;
        if (!closed)
            return GetLastError();
        if (oldAttributes && (*oldAttributes & kKeptAttributes)
            && !SetFileAttributesW(FName.c_str(), *oldAttributes & kKeptAttributes))
            return GetLastError();
        return 0;
    }

    // Renames the settled file over finalPath in one step; 0, or the error
    // code.
    DWORD rename(const std::wstring &finalPath)
    {
        if (!MoveFileExW(FName.c_str(), finalPath.c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return GetLastError();
        FName.clear();
        return 0;
    }

    // Puts the settled file in place of finalPath and keeps the earlier
    // file under backup; 0, or the error code. On a failure finalPath
    // holds the earlier file again.
    DWORD replaceKeeping(const std::wstring &finalPath, const std::wstring &backup)
    {
        if (ReplaceFileW(finalPath.c_str(), FName.c_str(), backup.c_str(),
                REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            FName.clear();
            return 0;
        }
        const DWORD error = GetLastError();
        // The earlier file may have moved to backup before the new one
        // was refused its name.
        if (GetFileAttributesW(finalPath.c_str()) == INVALID_FILE_ATTRIBUTES
            && GetFileAttributesW(backup.c_str()) != INVALID_FILE_ATTRIBUTES)
            MoveFileExW(backup.c_str(), finalPath.c_str(), MOVEFILE_WRITE_THROUGH);
        return error;
    }

private:
    HANDLE FHandle = INVALID_HANDLE_VALUE;
    std::wstring FName;
};

class TWindowsNewFile final : public TNewFile
{
public:
    ~TWindowsNewFile() override
    {
        if (!FBackup.empty())
            DeleteFileW(FBackup.c_str());
    }

    std::optional<TReplaceFailure> resolve(const QString &path, TLinkReach reach) override
    {
        return findTarget(path, reach, FTarget);
    }

    std::optional<TReplaceFailure> write(const QByteArray &bytes) override
    {
        FFinalPath = native(FTarget.path);
        if (const DWORD error = FFile.create(FFinalPath); error != 0)
            return creationFailure(QFileInfo(FTarget.path).absolutePath(), systemError(error));
        if (const DWORD error = FFile.writeAll(bytes); error != 0)
            return writeFailure(systemError(error));
        if (const DWORD error = FFile.settle(FTarget.attributes); error != 0)
            return placingFailure(systemError(error));
        return std::nullopt;
    }

    // With undo, an earlier file is kept under a fresh name beside it until
    // the new file is kept or taken back.
    std::optional<TReplaceFailure> putInPlace(bool undo) override
    {
        if (undo && FTarget.attributes) {
            const std::wstring backup = freshName(FFinalPath);
            if (const DWORD error = FFile.replaceKeeping(FFinalPath, backup); error != 0)
                return placingFailure(systemError(error));
            FBackup = backup;
            FPlaced = TPlaced::Kept;
            return std::nullopt;
        }
        if (const DWORD error = FFile.rename(FFinalPath); error != 0)
            return placingFailure(systemError(error));
        FPlaced = FTarget.attributes ? TPlaced::Replaced : TPlaced::Created;
        return std::nullopt;
    }

    void takeBack() override
    {
        if (FPlaced == TPlaced::Kept
            && MoveFileExW(FBackup.c_str(), FFinalPath.c_str(),
                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            FBackup.clear();
        else if (FPlaced == TPlaced::Created)
            DeleteFileW(FFinalPath.c_str());
    }

private:
    enum class TPlaced { Not, Kept, Replaced, Created };

    TTarget FTarget;
    std::wstring FFinalPath;
    TTemporaryFile FFile;
    std::wstring FBackup;
    TPlaced FPlaced = TPlaced::Not;
};

} // namespace

std::unique_ptr<TNewFile> TNewFile::make()
{
    return std::make_unique<TWindowsNewFile>();
}

} // namespace zindle

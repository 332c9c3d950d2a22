#include "newfile.h"
#include "replacefailures.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

// The system follows at most this many links in one name.
constexpr int kMostLinks = 40;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

TSystemReason reasonOf(int error)
{
    switch (error) {
    case ENOENT:
        return TSystemReason::NoSuchName;
    case ENOTDIR:
        return TSystemReason::NotAFolder;
    case ELOOP:
        return TSystemReason::LinkLoop;
    case EACCES:
    case EPERM:
    case EROFS:
        return TSystemReason::NoPermission;
    case ENOSPC:
        return TSystemReason::DiskFull;
    case EDQUOT:
        return TSystemReason::QuotaUsedUp;
    case EFBIG:
        return TSystemReason::FileTooLarge;
    case EIO:
        return TSystemReason::DeviceFault;
    default:
        return TSystemReason::Other;
    }
}

// An error number's meaning, in the system's words as Qt gives them for a
// file.
TSystemError systemError(int error)
{
    return { reasonOf(error), qt_error_string(error) };
}

// The file a name stands for once its links are followed.
struct TTarget
{
    QString path;
    // The end of the name's links, when the name is a link: the file that
    // messages speak of.
    QString linkedTo;
    // The file's status, when there is a file.
    std::optional<struct stat> status;
};

TFileKind kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return TFileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TFileKind::Device;
    if (S_ISFIFO(mode))
        return TFileKind::NamedPipe;
    if (S_ISSOCK(mode))
        return TFileKind::Socket;
    return TFileKind::Other;
}

// Where a chain of links ends: the first name along it that is no link,
// which need not exist.
QString endOfLinks(const QString &path)
{
    QString current = path;
    for (int step = 0; step < kMostLinks && QFileInfo(current).isSymLink(); ++step)
        current = QFileInfo(current).symLinkTarget();
    return current;
}

// The system's own rule for links in a folder that every user may write
// to and only owners may delete from (/tmp): such a link is followed only
// for its maker or the folder's owner, so that one user cannot steer
// another's write to a file of the first one's choosing.
bool isForeignLinkInSharedFolder(const QString &path, const struct stat &link)
{
    struct stat folder;
    if (::stat(encoded(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid;
}

std::optional<TReplaceFailure> followLinks(
    const QString &path, const struct stat &link, TLinkReach reach, TTarget &target)
{
    if (isForeignLinkInSharedFolder(path, link))
        return refusal(u"it is a link that another user made in a folder shared by all"_s);
    char *resolved = ::realpath(encoded(path).constData(), nullptr);
    if (!resolved) {
        const TSystemError error = systemError(errno);
        return brokenLink(error.reason == TSystemReason::LinkLoop ? path : endOfLinks(path), error);
    }
    target.path = QFile::decodeName(resolved);
    std::free(resolved);
    target.linkedTo = target.path;
    const QString ownFolder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (reach == TLinkReach::OwnFolder && QFileInfo(target.path).absolutePath() != ownFolder)
        return linkOutsideOwnFolder(target.path);
    return std::nullopt;
}

std::optional<TReplaceFailure> checkReplaceable(const TTarget &target, const struct stat &status)
{
    if (!S_ISREG(status.st_mode))
        return notRegular(target.linkedTo, kindOf(status.st_mode));
    if (status.st_nlink > 1)
        return hardLinked(target.linkedTo, quint64(status.st_nlink));
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return readOnly(target.linkedTo);
    return std::nullopt;
}

// A folder held open by the write from the moment its name is resolved:
// the new file is made, named, renamed and removed relative to it, so that
// a folder of the path swapped for a link meanwhile neither steers the
// write elsewhere nor hides what it left behind.
class TFolder final
{
public:
    TFolder() = default;
    ~TFolder() { close(); }
    TFolder(const TFolder &) = delete;
    TFolder &operator=(const TFolder &) = delete;

    // Opens the folder; 0, or the error number.
    int open(const QString &path)
    {
        close();
        FPath = path;
        FFd = ::open(encoded(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        FError = FFd >= 0 ? 0 : errno;
        return FError;
    }

    int fd() const { return FFd; }
    int error() const { return FError; }
    const QString &path() const { return FPath; }

private:
    void close()
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
    }

    int FFd = -1;
    int FError = EBADF;
    QString FPath;
};

// The name's entry in the held folder, its links not followed; false when
// there is none or it cannot be looked at.
bool entryStatus(const TFolder &folder, const QByteArray &name, struct stat &status)
{
    return folder.fd() >= 0
        && ::fstatat(folder.fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

QByteArray fileNameOf(const QString &path)
{
    return encoded(QFileInfo(path).fileName());
}

// The file that path stands for, or why it may not be replaced; its folder
// is held open in folder from then on, and its status is that of the entry
// in the held folder, so that what is checked is what is replaced.
std::optional<TReplaceFailure> findTarget(
    const QString &path, TLinkReach reach, TTarget &target, TFolder &folder)
{
    target = TTarget { QFileInfo(path).absoluteFilePath(), QString(), std::nullopt };
    struct stat status;
    // A name that ends in a separator ("out/") names no entry in a folder:
    // only a folder there could answer to it.
    if (fileNameOf(target.path).isEmpty()) {
        if (::stat(encoded(path).constData(), &status) == 0)
            return notRegular(QString(), kindOf(status.st_mode));
        return std::nullopt;
    }
    // A folder that cannot be opened: the write says why.
    if (folder.open(QFileInfo(target.path).absolutePath()) != 0)
        return std::nullopt;
    // Nothing there, or nothing that can be looked at: the write says why.
    if (!entryStatus(folder, fileNameOf(target.path), status))
        return std::nullopt;
    if (S_ISLNK(status.st_mode)) {
        if (std::optional<TReplaceFailure> failure = followLinks(path, status, reach, target))
            return failure;
        if (folder.open(QFileInfo(target.path).absolutePath()) != 0)
            return unreachableLink(target.path, systemError(folder.error()));
        if (!entryStatus(folder, fileNameOf(target.path), status)) {
            if (errno != ENOENT)
                return unreachableLink(target.path, systemError(errno));
            // Gone since its links were followed: it is made anew there.
            return std::nullopt;
        }
        // Where the end of the links was, a link stands now.
        if (S_ISLNK(status.st_mode))
            return refusal(u"its links changed while they were followed"_s);
    }
    if (std::optional<TReplaceFailure> failure = checkReplaceable(target, status))
        return failure;
    target.status = status;
    return std::nullopt;
}

// The new content's file until it takes the final name. Unnamed while it is
// written (O_TMPFILE), so that a kill leaves nothing behind; named beside
// the final file only for the instant before the rename. Removed unless it
// took the final name. Every step is taken in the held folder.
class TTemporaryFile final
{
public:
    explicit TTemporaryFile(const TFolder &folder)
        : FFolder(folder)
    { }
    ~TTemporaryFile()
    {
        if (FFd >= 0)
            ::close(FFd);
        if (!FName.isEmpty())
            ::unlinkat(FFolder.fd(), FName.constData(), 0);
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;

    int fd() const { return FFd; }

    // Makes the file in the folder, beside finalName; 0, or the error number.
    int create(const QByteArray &finalName)
    {
        if (FFolder.fd() < 0)
            return FFolder.error();
        FFd = ::openat(FFolder.fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (FFd >= 0)
            return 0;
        // File systems without unnamed files get a named one at once.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return errno;
        const int folder = FFolder.fd();
        return nameFreshly(finalName, [folder](const QByteArray &name, int &fd) {
            fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
        });
    }

    // Writes every byte; 0, or the error number. The system may take fewer
    // bytes than asked (a disk filling up): the rest is asked for again, so
    // that the failure's own reason shows.
    int writeAll(const QByteArray &bytes) const
    {
        const char *data = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(FFd, data, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return errno;
            if (written == 0)
                return EIO;
            data += written;
            left -= written;
        }
        return 0;
    }

    // Puts every byte on disk and gives the file a name beside finalName;
    // 0, or the error number.
    int settle(const QByteArray &finalName)
    {
        if (::fsync(FFd) != 0)
            return errno;
        if (FName.isEmpty()) {
            const int fd = FFd;
            const int folder = FFolder.fd();
            const int error = nameFreshly(finalName, [fd, folder](const QByteArray &name, int &) {
                return linkUnnamed(fd, folder, name);
            });
            if (error != 0)
                return error;
        }
        const int closed = ::close(FFd);
        FFd = -1;
        return closed != 0 ? errno : 0;
    }

    // Puts the settled file in place of finalName; 0, or the error number.
    int rename(const QByteArray &finalName)
    {
        if (::renameat(FFolder.fd(), FName.constData(), FFolder.fd(), finalName.constData()) != 0)
            return errno;
        FName.clear();
        return 0;
    }

    // Swaps the settled file and the file at finalName in one step, so that
    // this file's name holds the earlier file until it is swapped back or
    // removed; 0, or the error number (EINVAL where the file system cannot).
    int exchange(const QByteArray &finalName)
    {
        if (::renameat2(FFolder.fd(), FName.constData(), FFolder.fd(), finalName.constData(),
                RENAME_EXCHANGE)
            != 0)
            return errno;
        return 0;
    }

private:
    // Tries names beside finalName until make() takes one that was free.
    template<typename Make> int nameFreshly(const QByteArray &finalName, Make make)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name
                = finalName + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            int fd = FFd;
            if (make(name, fd)) {
                FFd = fd;
                FName = name;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // Gives an unnamed file a name: directly where the process may, else
    // through its entry in /proc, as Qt does for its own unnamed files.
    static bool linkUnnamed(int fd, int folder, const QByteArray &name)
    {
        if (::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
            return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW)
            == 0;
    }

    const TFolder &FFolder;
    int FFd = -1;
    // The file's name in the folder, once it has one.
    QByteArray FName;
};

// The new file takes the old one's owner, group and permissions; when the
// owner cannot be kept the file is not replaced at all.
std::optional<TReplaceFailure> keepOwnerAndMode(int fd, const struct stat &old)
{
    struct stat made;
    if (::fstat(fd, &made) != 0)
        return writeFailure(systemError(errno));
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid)
        && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return refusal(
            u"its owner and group could not be kept (%1)"_s.arg(systemError(errno).words));
    // After the owner: a change of owner clears the set-user-ID bits.
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        return refusal(u"its permissions could not be kept (%1)"_s.arg(systemError(errno).words));
    return std::nullopt;
}

class TPosixNewFile final : public TNewFile
{
public:
    std::optional<TReplaceFailure> resolve(const QString &path, TLinkReach reach) override
    {
        return findTarget(path, reach, FTarget, FFolder);
    }

    std::optional<TReplaceFailure> write(const QByteArray &bytes) override
    {
        FFinalName = fileNameOf(FTarget.path);
        if (const int error = FFile.create(FFinalName); error != 0)
            return creationFailure(FFolder.path(), systemError(error));
        if (FTarget.status) {
            if (std::optional<TReplaceFailure> failure
                = keepOwnerAndMode(FFile.fd(), *FTarget.status))
                return failure;
        }
        if (const int error = FFile.writeAll(bytes); error != 0)
            return writeFailure(systemError(error));
        if (const int error = FFile.settle(FFinalName); error != 0)
            return placingFailure(systemError(error));
        return std::nullopt;
    }

    // With undo, the earlier file is swapped with the new one and so kept
    // under the new file's name (where the file system can swap two names),
    // until it is swapped back or removed.
    std::optional<TReplaceFailure> putInPlace(bool undo) override
    {
        if (undo && FTarget.status) {
            const int error = FFile.exchange(FFinalName);
            if (error == 0) {
                FPlaced = TPlaced::Exchanged;
                return std::nullopt;
            }
            if (error != EINVAL && error != ENOSYS)
                return placingFailure(systemError(error));
        }
        if (const int error = FFile.rename(FFinalName); error != 0)
            return placingFailure(systemError(error));
        FPlaced = FTarget.status ? TPlaced::Replaced : TPlaced::Created;
        return std::nullopt;
    }

    void takeBack() override
    {
        if (FPlaced == TPlaced::Exchanged)
            FFile.exchange(FFinalName);
        else if (FPlaced == TPlaced::Created)
            ::unlinkat(FFolder.fd(), FFinalName.constData(), 0);
    }

private:
    enum class TPlaced { Not, Exchanged, Replaced, Created };

    TTarget FTarget;
    // Declared before the file, which takes its steps in it and so goes
    // first.
    TFolder FFolder;
    QByteArray FFinalName;
    TTemporaryFile FFile { FFolder };
    TPlaced FPlaced = TPlaced::Not;
};

} // namespace

std::unique_ptr<TNewFile> TNewFile::make()
{
    return std::make_unique<TPosixNewFile>();
}

} // namespace zindle

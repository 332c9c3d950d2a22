// The one write behind the output file, Export... and the settings file, on
// real links, pipes, sockets and device nodes in a scratch folder: what it
// writes through and what it refuses, leaving every entry of the folder as
// it was.
#include "replacefile.h"
#include "rownames.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdio.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

const QByteArray kOld = "old content\n";
const QByteArray kNew = "new content, longer than the old\n";
// A user and group that owns nothing here: "nobody" on Debian.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// What a test needs to know of one entry of the scratch folder.
struct TEntry
{
    mode_t mode = 0;
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    QString linkTarget;
    QByteArray content;

    bool operator==(const TEntry &) const = default;
};

// Every entry under folder, by its path below it, links not followed.
QMap<QString, TEntry> snapshot(const QString &folder)
{
    QMap<QString, TEntry> entries;
    const QDir root(folder);
    std::function<void(const QString &)> visit = [&](const QString &path) {
        const QDir dir(path);
        for (const QString &name :
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            const QString full = dir.filePath(name);
            struct stat status;
            if (::lstat(encoded(full).constData(), &status) != 0)
                continue;
            TEntry entry { status.st_mode, status.st_ino, status.st_uid, status.st_gid, {}, {} };
            if (S_ISLNK(status.st_mode))
                entry.linkTarget = QFile::symLinkTarget(full);
            if (S_ISREG(status.st_mode)) {
                QFile file(full);
                if (file.open(QIODevice::ReadOnly))
                    entry.content = file.readAll();
            }
            entries.insert(root.relativeFilePath(full), entry);
            if (S_ISDIR(status.st_mode))
                visit(full);
        }
    };
    visit(folder);
    return entries;
}

// Helpers that make the entries of a row, in the scratch folder.
class TScratch
{
public:
    explicit TScratch(QString folder)
        : FFolder(std::move(folder))
    { }

    QString path(const QString &name) const { return FFolder + u'/' + name; }

    bool file(const QString &name, mode_t mode = 0644) const
    {
        QFile file(path(name));
        return file.open(QIODevice::WriteOnly) && file.write(kOld) == kOld.size()
            && ::chmod(encoded(path(name)).constData(), mode) == 0;
    }
    bool link(const QString &name, const QString &target) const
    {
        return QFile::link(target, path(name));
    }
    bool folder(const QString &name, mode_t mode = 0755) const
    {
        return QDir().mkdir(path(name)) && ::chmod(encoded(path(name)).constData(), mode) == 0;
    }
    bool pipe(const QString &name) const
    {
        return ::mkfifo(encoded(path(name)).constData(), 0644) == 0;
    }
    bool device(const QString &name) const
    {
        // The same device as /dev/full, so that a write to it fails loudly.
        return ::mknod(encoded(path(name)).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
    }
    bool socket(const QString &name) const
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray where = encoded(path(name));
        if (fd < 0 || size_t(where.size()) >= sizeof address.sun_path)
            return false;
        std::copy(where.begin(), where.end(), address.sun_path);
        const bool bound
            = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    bool ownedByAnother(const QString &name) const
    {
        return ::lchown(encoded(path(name)).constData(), kOtherUser, kOtherGroup) == 0;
    }

private:
    QString FFolder;
};

// Makes the row's entries; a reason to skip when this machine does not
// allow them, else empty.
using TPrepare = std::function<QString(const TScratch &)>;

QString needsRoot(const char *what)
{
    return geteuid() == 0 ? QString() : u"only root can %1"_s.arg(QString::fromUtf8(what));
}

struct ReplaceRow
{
    const char *name;
    TPrepare prepare;
    TLinkReach reach;
    // The name written to, in the scratch folder.
    QString path;
    // The file whose content the write replaces; empty when it is refused.
    QString writes;
    // For a refusal, a piece of the reason; "%1" stands for the scratch
    // folder, so that a link's target is seen to be named.
    QString refusal;
};

class ReplaceFileTest : public testing::TestWithParam<ReplaceRow>
{
protected:
    QTemporaryDir base;
    QString folder = base.filePath(u"scratch"_s);
};

TEST_P(ReplaceFileTest, WritesOnlyARegularFileAndLeavesTheRestAsItWas)
{
    const ReplaceRow &row = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder));
    const TScratch scratch(folder);
    // A link that leads out of its folder leads here.
    ASSERT_TRUE(scratch.folder(u"elsewhere"_s));
    if (const QString skip = row.prepare(scratch); !skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    QMap<QString, TEntry> expected = snapshot(folder);

    const std::optional<TReplaceFailure> failure
        = replaceFile(scratch.path(row.path), kNew, row.reach);
    QMap<QString, TEntry> found = snapshot(folder);

    if (row.writes.isEmpty()) {
        ASSERT_TRUE(failure) << "written";
        EXPECT_TRUE(failure->refused) << failure->reason.toStdString();
        EXPECT_TRUE(failure->reason.contains(QString(row.refusal).replace(u"%1"_s, folder)))
            << failure->reason.toStdString();
        EXPECT_FALSE(failure->reason.contains(u'\n')) << failure->reason.toStdString();
    } else {
        ASSERT_FALSE(failure) << failure->reason.toStdString();
        ASSERT_TRUE(found.contains(row.writes));
        EXPECT_EQ(found[row.writes].content, kNew);
        // A new file took the old one's place: its owner, group and
        // permissions are the old one's; a file that was not there gets
        // the usual ones.
        expected[row.writes].content = kNew;
        if (expected[row.writes].mode == 0) {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            expected[row.writes]
                = { mode_t(S_IFREG | (0666 & ~mask)), 0, geteuid(), getegid(), {}, kNew };
        }
        expected[row.writes].inode = found[row.writes].inode;
    }
    EXPECT_EQ(found.keys(), expected.keys()) << "an entry appeared or went";
    for (const QString &name : expected.keys())
        EXPECT_EQ(found.value(name), expected.value(name)) << name.toStdString();
}

const ReplaceRow kRows[] = {
    { "NothingThereYet", [](const TScratch &) { return QString(); }, TLinkReach::AnyFolder,
        u"out.txt"_s, u"out.txt"_s, {} },
    { "RegularFileKeepsItsPermissions",
        [](const TScratch &s) { return s.file(u"out.txt"_s, 0640) ? QString() : u"no file"_s; },
        TLinkReach::AnyFolder, u"out.txt"_s, u"out.txt"_s, {} },
    { "LinkToFileWritesItsTarget",
        [](const TScratch &s) {
            return s.file(u"victim.txt"_s, 0600) && s.link(u"out.txt"_s, u"victim.txt"_s)
                ? QString()
                : u"no link"_s;
        },
        TLinkReach::OwnFolder, u"out.txt"_s, u"victim.txt"_s, {} },
    { "LinkToAnotherUsersFileKeepsItsOwner",
        [](const TScratch &s) {
            if (const QString skip = needsRoot("give a file to another user"); !skip.isEmpty())
                return skip;
            return s.file(u"victim.txt"_s, 0640) && s.ownedByAnother(u"victim.txt"_s)
                    && s.link(u"out.txt"_s, u"victim.txt"_s)
                ? QString()
                : u"no file of another user"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, u"victim.txt"_s, {} },
    { "LinkIntoAnotherFolderWhereTheUserNamedIt",
        [](const TScratch &s) {
            return s.file(u"elsewhere/victim.txt"_s)
                    && s.link(u"out.txt"_s, u"elsewhere/victim.txt"_s)
                ? QString()
                : u"no link"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, u"elsewhere/victim.txt"_s, {} },
    { "LinkIntoAnotherFolderWhereOnlyItsOwnIsAllowed",
        [](const TScratch &s) {
            return s.file(u"elsewhere/victim.txt"_s)
                    && s.link(u"out.txt"_s, u"elsewhere/victim.txt"_s)
                ? QString()
                : u"no link"_s;
        },
        TLinkReach::OwnFolder, u"out.txt"_s, {},
        u"it links to \"%1/elsewhere/victim.txt\", outside its own folder"_s },
    { "DanglingLink",
        [](const TScratch &s) {
            return s.link(u"out.txt"_s, u"elsewhere/gone/victim.txt"_s) ? QString() : u"no link"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {},
        u"it links to \"%1/elsewhere/gone/victim.txt\", which does not exist"_s },
    { "LinkToNamedPipe",
        [](const TScratch &s) {
            return s.pipe(u"fifo"_s) && s.link(u"out.txt"_s, u"fifo"_s) ? QString() : u"no pipe"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {},
        u"it links to \"%1/fifo\", which is a named pipe"_s },
    { "LinkToDeviceNode",
        [](const TScratch &s) {
            if (const QString skip = needsRoot("make a device node"); !skip.isEmpty())
                return skip;
            return s.device(u"full"_s) && s.link(u"out.txt"_s, u"full"_s) ? QString()
                                                                          : u"no device"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {}, u"it links to \"%1/full\", which is a device"_s },
    { "NamedPipe",
        [](const TScratch &s) { return s.pipe(u"out.txt"_s) ? QString() : u"no pipe"_s; },
        TLinkReach::AnyFolder, u"out.txt"_s, {}, u"it is a named pipe"_s },
    { "Socket",
        [](const TScratch &s) { return s.socket(u"out.txt"_s) ? QString() : u"no socket"_s; },
        TLinkReach::AnyFolder, u"out.txt"_s, {}, u"it is a socket"_s },
    { "HardLinkedFile",
        [](const TScratch &s) {
            return s.file(u"out.txt"_s)
                    && ::link(encoded(s.path(u"out.txt"_s)).constData(),
                           encoded(s.path(u"elsewhere/other.txt"_s)).constData())
                        == 0
                ? QString()
                : u"no hard link"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {},
        u"one of 2 names of the same file (hard links)"_s },
    { "ReadOnlyFile",
        [](const TScratch &s) { return s.file(u"out.txt"_s, 0444) ? QString() : u"no file"_s; },
        TLinkReach::AnyFolder, u"out.txt"_s, {}, u"it is read-only"_s },
    { "LinkToReadOnlyFile",
        [](const TScratch &s) {
            return s.file(u"victim.txt"_s, 0444) && s.link(u"out.txt"_s, u"victim.txt"_s)
                ? QString()
                : u"no link"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {},
        u"it links to \"%1/victim.txt\", which is read-only"_s },
    { "Folder",
        [](const TScratch &s) { return s.folder(u"out.txt"_s) ? QString() : u"no folder"_s; },
        TLinkReach::AnyFolder, u"out.txt"_s, {}, u"it is a folder"_s },
    { "FolderNamedWithATrailingSeparator",
        [](const TScratch &s) { return s.folder(u"out.txt"_s) ? QString() : u"no folder"_s; },
        TLinkReach::AnyFolder, u"out.txt/"_s, {}, u"it is a folder"_s },
    { "LinkToFolder",
        [](const TScratch &s) {
            return s.link(u"out.txt"_s, u"elsewhere"_s) ? QString() : u"no link"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {},
        u"it links to \"%1/elsewhere\", which is a folder"_s },
    { "LinksInALoop",
        [](const TScratch &s) {
            return s.link(u"out.txt"_s, u"loop.txt"_s) && s.link(u"loop.txt"_s, u"out.txt"_s)
                ? QString()
                : u"no links"_s;
        },
        TLinkReach::AnyFolder, u"out.txt"_s, {}, u"its links go round in a loop"_s },
    { "AnotherUsersLinkInASharedFolder",
        [](const TScratch &s) {
            if (const QString skip = needsRoot("make a link of another user"); !skip.isEmpty())
                return skip;
            return s.folder(u"shared"_s, 01777) && s.file(u"victim.txt"_s)
                    && s.link(u"shared/out.txt"_s, u"../victim.txt"_s)
                    && s.ownedByAnother(u"shared/out.txt"_s)
                ? QString()
                : u"no shared folder"_s;
        },
        TLinkReach::AnyFolder, u"shared/out.txt"_s, {},
        u"a link that another user made in a folder shared by all"_s },
};

INSTANTIATE_TEST_SUITE_P(Names, ReplaceFileTest, testing::ValuesIn(kRows), zindle::test::kRowName);

// The names of a folder's entries other than "." and "..", read through a
// descriptor, so that where the folder's name leads meanwhile does not
// matter.
QStringList entriesOf(int folder)
{
    QStringList names;
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return { u"(cannot be read)"_s };
    DIR *dir = ::fdopendir(fd);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name = entry->d_name;
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

QByteArray contentAt(int folder, const char *name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QFile file;
    QByteArray content;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        content = file.readAll();
    return content;
}

// A folder of the output path swapped for a link to another folder, and
// back, again and again while the writes run: each write lands whole in the
// folder its name led to when it began, or fails, and none leaves its
// temporary file behind.
TEST(ReplaceFileRace, FolderSwappedForALinkDuringTheWrites)
{
    QTemporaryDir base;
    const QString swapped = base.filePath(u"swapped"_s);
    const QString link = base.filePath(u"link"_s);
    const QString other = base.filePath(u"other"_s);
    ASSERT_TRUE(QDir().mkpath(swapped) && QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(other, link));
    const int swappedFd = ::open(encoded(swapped).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const int otherFd = ::open(encoded(other).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(swappedFd, 0);
    ASSERT_GE(otherFd, 0);

    std::atomic<bool> writing { true };
    std::atomic<int> swaps { 0 };
    std::thread swapper([&] {
        // The folder and the link change places in one step, so the name
        // always stands for one of the two folders.
        constexpr int kMostSwaps = 5'000'000;
        for (int i = 0; i < kMostSwaps && writing; ++i) {
            if (::renameat2(AT_FDCWD, encoded(swapped).constData(), AT_FDCWD,
                    encoded(link).constData(), RENAME_EXCHANGE)
                != 0)
                break;
            ++swaps;
        }
    });
    constexpr int kWrites = 300;
    int failed = 0;
    for (int i = 0; i < kWrites; ++i) {
        const QByteArray content = "write " + QByteArray::number(i) + '\n';
        const std::optional<TReplaceFailure> failure
            = replaceFile(swapped + u"/out.rtf"_s, content, TLinkReach::AnyFolder);
        if (failure) {
            ++failed;
            continue;
        }
        EXPECT_TRUE(
            contentAt(swappedFd, "out.rtf") == content || contentAt(otherFd, "out.rtf") == content)
            << "write " << i << " is in neither folder";
    }
    writing = false;
    swapper.join();
    EXPECT_GT(swaps.load(), 0);
    EXPECT_LT(failed, kWrites);
    for (const int folder : { swappedFd, otherFd }) {
        const QStringList left = entriesOf(folder);
        EXPECT_TRUE(left.isEmpty() || left == QStringList { u"out.rtf"_s })
            << left.join(u", "_s).toStdString();
    }
    ::close(swappedFd);
    ::close(otherFd);
}

// The end of a name's links swapped, again and again, for a link to a file
// with two names: a refusal names the file found hard-linked, never the
// regular file that stood there before.
TEST(ReplaceFileRace, EndOfLinksSwappedForALinkToAHardLinkedFile)
{
    QTemporaryDir base;
    const QString target = base.filePath(u"target"_s);
    const QString swap = base.filePath(u"swap"_s);
    const QString hard = base.filePath(u"hard"_s);
    {
        QFile file(hard);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(kOld) == kOld.size());
        QFile plain(target);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly) && plain.write(kOld) == kOld.size());
    }
    ASSERT_EQ(::link(encoded(hard).constData(), encoded(base.filePath(u"hard2"_s)).constData()), 0);
    ASSERT_TRUE(QFile::link(hard, swap));
    ASSERT_TRUE(QFile::link(target, base.filePath(u"name"_s)));

    std::atomic<bool> looking { true };
    std::thread swapper([&] {
        constexpr int kMostSwaps = 5'000'000;
        for (int i = 0; i < kMostSwaps && looking; ++i) {
            if (::renameat2(AT_FDCWD, encoded(target).constData(), AT_FDCWD,
                    encoded(swap).constData(), RENAME_EXCHANGE)
                != 0)
                break;
        }
    });
    // The name is looked at many times over, until the hard-linked file has
    // been found often enough. (A write would put a new file where the link
    // stands, and so end the swapping.)
    constexpr int kMostLooks = 200'000;
    constexpr int kEnoughRefusals = 2'000;
    int refusedHardLinks = 0;
    for (int i = 0; i < kMostLooks && refusedHardLinks < kEnoughRefusals; ++i) {
        const std::optional<TReplaceFailure> failure
            = replaceRefusal(base.filePath(u"name"_s), TLinkReach::AnyFolder);
        if (failure && failure->reason.contains(u"hard links"_s)) {
            ++refusedHardLinks;
            EXPECT_TRUE(failure->reason.contains(u"\"%1\""_s.arg(hard)))
                << failure->reason.toStdString();
        }
    }
    looking = false;
    swapper.join();
    EXPECT_GT(refusedHardLinks, 0);
}

} // namespace

} // namespace zindle

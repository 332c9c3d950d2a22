// The replacing write on Windows, on real files, a folder, a device, a named
// pipe, hard and symbolic links in a scratch folder: what it writes and what
// it refuses, leaving every entry of the folder as it was.
#include "replacefile.h"
#include "rownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

const QByteArray kOld = "old content\r\n";
const QByteArray kNew = "new content, longer than the old\r\n";

bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contentOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A symbolic link; Windows lets a user without the privilege make one only
// in developer mode, and older systems know no flag for that.
bool makeLink(const QString &link, const QString &target)
{
    return CreateSymbolicLinkW(native(link).c_str(), native(target).c_str(),
               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)
        || CreateSymbolicLinkW(native(link).c_str(), native(target).c_str(), 0);
}

DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(native(path).c_str());
}

// A pipe server with one free instance, so that opening the pipe's name
// would succeed: only its type keeps it from being replaced.
class TPipeServer
{
public:
    TPipeServer()
        : FName(u"\\\\.\\pipe\\zindle-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
        , FHandle(CreateNamedPipeW(native(FName).c_str(), PIPE_ACCESS_OUTBOUND,
              PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 0, 0, nullptr))
    { }
    ~TPipeServer()
    {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }
    TPipeServer(const TPipeServer &) = delete;
    TPipeServer &operator=(const TPipeServer &) = delete;
    QString name() const { return FName; }

private:
    QString FName;
    HANDLE FHandle;
};

struct TScratch
{
    QDir dir;
    TPipeServer &pipe;
    QString path(const QString &name) const { return dir.filePath(name); }
};

struct TReplaceRow
{
    const char *name;
    // Makes the row's entries and gives the name to write to; an empty name
    // when this system cannot make them (the row is skipped).
    QString (*make)(const TScratch &scratch);
    // The file that holds the new content afterwards; empty when refused.
    const char *written;
    // For a refusal, a piece of the reason.
    const char *refusal;
};

class ReplaceFileOnWindows : public testing::TestWithParam<TReplaceRow>
{
};

// Wine names itself through an export of its ntdll that Windows lacks.
bool runsUnderWine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Rows whose entries Wine 8 does not behave as Windows does, and why: the
// write there is still safe (nothing is lost), but not the one these rows
// check.
const char *wineLacks(const char *row)
{
    static const std::pair<const char *, const char *> kLacks[] = {
        { "NamedPipe",
            "Wine opens no pipe's name just to look at it, so the write is refused by the "
            "system rather than for the pipe" },
        { "LinkToAFile",
            "Wine makes a host symbolic link that it does not report as a reparse point" },
        { "LinkLeadingNowhere",
            "Wine makes a host symbolic link that it does not report as a reparse point" },
    };
    for (const auto &[name, reason] : kLacks) {
        if (qstrcmp(name, row) == 0)
            return reason;
    }
    return nullptr;
}

QStringList entriesOf(const QDir &dir)
{
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST_P(ReplaceFileOnWindows, WritesOnlyARegularFileAndLeavesTheRestAsItWas)
{
    const TReplaceRow &row = GetParam();
    if (const char *reason = wineLacks(row.name); reason && runsUnderWine())
        GTEST_SKIP() << reason;
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    TPipeServer pipe;
    const TScratch scratch { QDir(temporary.path()), pipe };
    const QString name = row.make(scratch);
    if (name.isEmpty())
        GTEST_SKIP() << "this system makes no such entry";
    const QStringList before = entriesOf(scratch.dir);

    EXPECT_EQ(replaceRefusal(name, TLinkReach::AnyFolder).has_value(), *row.refusal != '\0');
    const std::optional<TReplaceFailure> failure = replaceFile(name, kNew, TLinkReach::AnyFolder);

    if (*row.refusal != '\0') {
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->refused) << failure->reason.toStdString();
        EXPECT_TRUE(failure->reason.contains(QString::fromUtf8(row.refusal)))
            << failure->reason.toStdString();
        EXPECT_EQ(entriesOf(scratch.dir), before);
        return;
    }
    ASSERT_FALSE(failure) << failure->reason.toStdString();
    EXPECT_EQ(contentOf(scratch.path(QString::fromUtf8(row.written))), kNew);
    // Nothing but the written file is new in the folder.
    QStringList after = entriesOf(scratch.dir);
    after.removeAll(QString::fromUtf8(row.written));
    QStringList expected = before;
    expected.removeAll(QString::fromUtf8(row.written));
    EXPECT_EQ(after, expected);
}

const TReplaceRow kRows[] = {
    { "NewName", [](const TScratch &s) { return s.path(u"new.rtf"_s); }, "new.rtf", "" },
    { "RegularFile",
        [](const TScratch &s) {
            return writeFile(s.path(u"old.rtf"_s), kOld) ? s.path(u"old.rtf"_s) : QString();
        },
        "old.rtf", "" },
    { "Folder",
        [](const TScratch &s) {
            return s.dir.mkdir(u"folder"_s) ? s.path(u"folder"_s) : QString();
        },
        "", "it is a folder" },
    { "NulDevice", [](const TScratch &s) { return s.path(u"NUL"_s); }, "", "it is a device" },
    { "NamedPipe", [](const TScratch &s) { return s.pipe.name(); }, "", "it is a named pipe" },
    { "ReadOnlyFile",
        [](const TScratch &s) {
            const QString name = s.path(u"locked.rtf"_s);
            return writeFile(name, kOld)
                    && SetFileAttributesW(native(name).c_str(), FILE_ATTRIBUTE_READONLY)
                ? name
                : QString();
        },
        "", "it is read-only" },
    { "HardLinkedFile",
        [](const TScratch &s) {
            const QString name = s.path(u"one.rtf"_s);
            return writeFile(name, kOld)
                    && CreateHardLinkW(
                        native(s.path(u"two.rtf"_s)).c_str(), native(name).c_str(), nullptr)
                ? name
                : QString();
        },
        "", "it is one of 2 names of the same file (hard links)" },
    { "LinkToAFile",
        [](const TScratch &s) {
            return writeFile(s.path(u"target.rtf"_s), kOld)
                    && makeLink(s.path(u"link.rtf"_s), s.path(u"target.rtf"_s))
                ? s.path(u"link.rtf"_s)
                : QString();
        },
        "target.rtf", "" },
    { "LinkLeadingNowhere",
        [](const TScratch &s) {
            return makeLink(s.path(u"link.rtf"_s), s.path(u"missing.rtf"_s)) ? s.path(u"link.rtf"_s)
                                                                             : QString();
        },
        "", "which does not exist" },
};

INSTANTIATE_TEST_SUITE_P(Names, ReplaceFileOnWindows, testing::ValuesIn(kRows),
    [](const auto &info) { return std::string(info.param.name); });

// A hidden file stays hidden: the new file takes over the old one's marks.
TEST(ReplaceFileOnWindowsMarks, HiddenFileStaysHidden)
{
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString name = QDir(temporary.path()).filePath(u"hidden.ini"_s);
    ASSERT_TRUE(writeFile(name, kOld));
    ASSERT_TRUE(SetFileAttributesW(native(name).c_str(), FILE_ATTRIBUTE_HIDDEN));

    ASSERT_FALSE(replaceFile(name, kNew, TLinkReach::OwnFolder));

    EXPECT_EQ(contentOf(name), kNew);
    EXPECT_TRUE(attributesOf(name) & FILE_ATTRIBUTE_HIDDEN);
}

// A folder that does not exist is the system's refusal, and says which.
TEST(ReplaceFileOnWindowsMarks, MissingFolderIsNamed)
{
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString name = QDir(temporary.path()).filePath(u"missing/out.rtf"_s);

    const std::optional<TReplaceFailure> failure = replaceFile(name, kNew, TLinkReach::AnyFolder);

    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->refused);
    EXPECT_TRUE(failure->reason.startsWith(u"the folder "_s)) << failure->reason.toStdString();
    EXPECT_TRUE(failure->reason.endsWith(u" does not exist"_s)) << failure->reason.toStdString();
}

// Several files, all of them or none: a name refused before any file moves,
// or a file that another program holds open when its turn comes, leaves
// every earlier file as it was and nothing beside them.
struct TReplaceSeveralRow
{
    const char *name;
    // What stands at the second and third names: "file", "folder", or
    // "held" (a file another program has open without sharing its removal).
    const char *second;
    const char *third;
    // The file that failed, or -1 when all three were replaced.
    qsizetype failedAt;
};

class ReplaceSeveralOnWindows : public testing::TestWithParam<TReplaceSeveralRow>
{
};

TEST_P(ReplaceSeveralOnWindows, ReplacesAllOrNone)
{
    const TReplaceSeveralRow &row = GetParam();
    const QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir dir(temporary.path());
    const QStringList names { dir.filePath(u"page-1.png"_s), dir.filePath(u"page-2.png"_s),
        dir.filePath(u"page-3.png"_s) };
    const char *kinds[] = { "file", row.second, row.third };
    HANDLE held = INVALID_HANDLE_VALUE;
    for (int i = 0; i < 3; ++i) {
        if (qstrcmp(kinds[i], "folder") == 0) {
            ASSERT_TRUE(dir.mkdir(QFileInfo(names.at(i)).fileName()));
            continue;
        }
        ASSERT_TRUE(writeFile(names.at(i), kOld));
        if (qstrcmp(kinds[i], "held") == 0)
            held = CreateFileW(native(names.at(i)).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    const QStringList before = entriesOf(dir);

    const std::optional<TReplaceFilesFailure> failure
        = replaceFiles(names, { kNew, kNew, kNew }, TLinkReach::AnyFolder);
    if (held != INVALID_HANDLE_VALUE)
        CloseHandle(held);

    EXPECT_EQ(entriesOf(dir), before);
    if (row.failedAt < 0) {
        EXPECT_FALSE(failure) << failure->failure.reason.toStdString();
        for (const QString &name : names) {
            EXPECT_EQ(contentOf(name), kNew) << name.toStdString();
        }
        return;
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->index, row.failedAt) << failure->failure.reason.toStdString();
    for (int i = 0; i < 3; ++i) {
        if (qstrcmp(kinds[i], "folder") != 0) {
            EXPECT_EQ(contentOf(names.at(i)), kOld) << names.at(i).toStdString();
        }
    }
}

const TReplaceSeveralRow kSeveralRows[] = {
    { "AllReplaced", "file", "file", -1 },
    { "FolderRefusedBeforeAnyMoves", "folder", "file", 1 },
    { "HeldFileTakesTheEarlierOnesBack", "file", "held", 2 },
};

INSTANTIATE_TEST_SUITE_P(Rows, ReplaceSeveralOnWindows, testing::ValuesIn(kSeveralRows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace zindle

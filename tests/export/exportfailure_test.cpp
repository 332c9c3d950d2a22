// An export that cannot be written says why and leaves the earlier file as
// it was, with no partial file beside it.
#include "documentexport.h"
#include "exportprogress.h"
#include "rownames.h"
#include "styleddocument.h"
#include "tooloutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;
using zindle::exportDocument;
using zindle::TExportFormat;
using zindle::test::styledDocument;
using zindle::test::toolOutput;

const QByteArray kEarlier = "earlier file\n";

// A small file system of its own (tmpfs), so that a test can fill it or
// make it read-only; mounting needs root.
class TScratchMount
{
public:
    explicit TScratchMount(const QString &folder, qint64 kibibytes = 64)
        : FFolder(folder)
    {
        FMounted = geteuid() == 0
            && toolOutput(u"mount"_s,
                { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=%1k"_s.arg(kibibytes), u"tmpfs"_s, folder });
    }
    ~TScratchMount()
    {
        if (FMounted)
            toolOutput(u"umount"_s, { FFolder });
    }
    bool mounted() const { return FMounted; }
    bool makeReadOnly() const
    {
        return toolOutput(u"mount"_s, { u"-o"_s, u"remount,ro"_s, FFolder }).has_value();
    }

private:
    QString FFolder;
    bool FMounted = false;
};

struct FailureRow
{
    const char *name;
    TExportFormat format;
    // The target's name in the test's folder.
    QString fileName;
    // Puts the target's folder in the failing state; a reason to skip when
    // the machine does not allow it.
    std::function<QString(const QString &folder, TScratchMount &mount)> prepare;
    QString reason;
};

bool writeEarlier(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kEarlier) == kEarlier.size();
}

QString notWritable(const QString &folder, TScratchMount &mount)
{
    if (geteuid() != 0) {
        writeEarlier(folder + u"/a.rtf"_s);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        return {};
    }
    // Root writes into any folder whatever its permissions; a read-only
    // file system stops it.
    if (!mount.mounted())
        return u"root cannot mount a tmpfs here"_s;
    writeEarlier(folder + u"/a.rtf"_s);
    return mount.makeReadOnly() ? QString() : u"the tmpfs cannot be made read-only"_s;
}

QString diskFull(const QString &folder, TScratchMount &mount)
{
    if (!mount.mounted())
        return u"filling a disk needs a tmpfs of the test's own, which only root can mount"_s;
    writeEarlier(folder + u"/a.png"_s);
    return {};
}

QString targetIsFolder(const QString &folder, TScratchMount &)
{
    QDir(folder).mkdir(u"a.pdf"_s);
    writeEarlier(folder + u"/a.pdf/inside"_s);
    return {};
}

QString folderMissing(const QString &, TScratchMount &)
{
    return {};
}

QString procMounted(const QString &, TScratchMount &)
{
    return QFileInfo::exists(u"/proc/self"_s) ? QString() : u"/proc is not mounted"_s;
}

QString linkToNamedPipe(const QString &folder, TScratchMount &)
{
    const QString pipe = folder + u"/pipe"_s;
    if (::mkfifo(QFile::encodeName(pipe).constData(), 0644) != 0
        || !QFile::link(pipe, folder + u"/a.svg"_s))
        return u"no named pipe can be made here"_s;
    return {};
}

class ExportFailure : public testing::TestWithParam<FailureRow>
{
protected:
    QTemporaryDir base;
    QString folder = base.filePath(u"out"_s);
};

TEST_P(ExportFailure, SaysWhyAndKeepsTheEarlierFile)
{
    const FailureRow &row = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder));
    TScratchMount mount(folder);
    if (const QString skip = row.prepare(folder, mount); !skip.isEmpty())
        GTEST_SKIP() << skip.toStdString();
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

    // Enough text for a picture larger than the small file system.
    auto document = styledDocument(
        { { u"Lorem ipsum dolor sit amet "_s.repeated(60), u"DejaVu Serif"_s, 30 } });
    const QString path = QDir(folder).filePath(row.fileName);
    const QString message = exportDocument(*document, row.format, path, 600);

    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(row.reason)) << message.toStdString();
    EXPECT_TRUE(message.endsWith(u'.')) << message.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
    const QString earlier = QFileInfo(path).isDir() ? path + u"/inside"_s : path;
    QFile file(earlier);
    // A named pipe stays one (a read would wait for a writer).
    if (QFileInfo(earlier).isFile() && file.open(QIODevice::ReadOnly)) {
        EXPECT_EQ(file.readAll(), kEarlier);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Failures, ExportFailure,
    testing::Values(FailureRow { "FolderNotWritable", TExportFormat::Rtf, u"a.rtf"_s, notWritable,
                        u"the folder is not writable"_s },
        FailureRow { "DiskFull", TExportFormat::Png, u"a.png"_s, diskFull, u"the disk is full"_s },
        FailureRow {
            "PathIsAFolder", TExportFormat::Pdf, u"a.pdf"_s, targetIsFolder, u"it is a folder"_s },
        FailureRow { "FolderMissing", TExportFormat::Html, u"missing/a.html"_s, folderMissing,
            u"does not exist"_s },
        // A folder that takes no new file although it is there and its
        // permissions allow writing: the system's own reason, not a guess.
        FailureRow { "FolderOfTheSystemsOwn", TExportFormat::Pdf, u"/proc/x.pdf"_s, procMounted,
            u"no file can be made in the folder \"/proc\" (No such file or directory)"_s },
        FailureRow { "LinkToNamedPipe", TExportFormat::Svg, u"a.svg"_s, linkToNamedPipe,
            u"which is a named pipe"_s }),
    zindle::test::kRowName);

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ExportPagesFailure, ADiskFullOnALaterPageLeavesEveryEarlierPageAsItWas)
{
    // About three pages of lines of large letters.
    const auto pages = [] {
        return styledDocument(
            { { u"lorem ipsum dolor sit amet "_s.repeated(25), u"DejaVu Sans"_s, 60 } });
    };
    constexpr qreal kWidth = 150;
    // The pages' sizes, from an export where there is room.
    QTemporaryDir roomy;
    TExportProgress unwatched;
    const TExportOutcome written = exportDocumentFiles(
        pages(), TExportFormat::Png, roomy.filePath(u"a.png"_s), kWidth, unwatched);
    ASSERT_EQ(written.error, QString());
    ASSERT_EQ(written.files.size(), 3);
    const qint64 firstPage = QFileInfo(written.files.first()).size();
    ASSERT_GT(QFileInfo(written.files.at(1)).size(), 8192);

    // Room for the earlier pages and the first new one, not for the second.
    QTemporaryDir base;
    const QString folder = base.filePath(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    TScratchMount mount(folder, 3 * 4 + (firstPage + 4095) / 4096 * 4 + 4);
    if (!mount.mounted())
        GTEST_SKIP() << "filling a disk needs a tmpfs of the test's own, which only root can mount";
    const QString path = QDir(folder).filePath(u"a.png"_s);
    QStringList earlier;
    for (int page = 1; page <= 3; ++page) {
        earlier << pngPagePath(path, page);
        ASSERT_TRUE(writeEarlier(earlier.last()));
    }
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);

    const TExportOutcome failed
        = exportDocumentFiles(pages(), TExportFormat::Png, path, kWidth, unwatched);
    EXPECT_TRUE(failed.error.contains(u"the disk is full"_s)) << failed.error.toStdString();
    EXPECT_TRUE(failed.files.isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
    for (const QString &page : earlier)
        EXPECT_EQ(fileBytes(page), kEarlier) << page.toStdString();
}

} // namespace

} // namespace zindle

// An export that cannot be written says why and leaves the earlier file as
// it was, with no partial file beside it.
#include "documentexport.h"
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
    explicit TScratchMount(const QString &folder)
        : FFolder(folder)
    {
        FMounted = geteuid() == 0
            && toolOutput(
                u"mount"_s, { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=64k"_s, u"tmpfs"_s, folder });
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

void PrintTo(const FailureRow &row, std::ostream *out)
{
    *out << row.name;
}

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
    [](const testing::TestParamInfo<FailureRow> &info) { return info.param.name; });

} // namespace

} // namespace zindle

// Where the settings file lives on Windows: beside the program, except in a
// folder under Program Files, whose copy of the program keeps the user's
// settings in %APPDATA%\Zindle (reading a file beside it until then).
#include "rownames.h"
#include "settingsfolders.h"
#include "settingslocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <ostream>
#include <shlobj.h>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Runs settingsFilesFor on real folders and compares the files it picks for reading and writing
// with the row's expectation. A row puts the program either in a new folder under Program Files or
// in a temporary one, and says which of the two candidate files exist. Those files are created
// before the call, because the choice of file to read depends on them. Two further tests check the
// user's folder and the test for a usable program folder directly.
QString programFiles()
{
    PWSTR path = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_ProgramFiles, KF_FLAG_DEFAULT, nullptr, &path)))
        return {};
    // The shell allocated the string, so its text is copied into a QString before CoTaskMemFree
    // releases it.
    const QString folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

// A folder of the test's own under Program Files, removed afterwards.
class TInstalledFolder
{
public:
    TInstalledFolder()
        : FPath(programFiles() + u"/zindle-test-"_s
            + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        // The result is not checked here: a row that uses this folder repeats mkpath under
        // ASSERT_TRUE, and the other rows do not depend on it.
        QDir().mkpath(FPath);
    }
    ~TInstalledFolder() { QDir(FPath).removeRecursively(); }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    TInstalledFolder(const TInstalledFolder &) = delete;
    TInstalledFolder &operator=(const TInstalledFolder &) = delete;
    QString path() const { return FPath; }

private:
    QString FPath;
};

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

struct TLocationRow
{
    const char *name;
    bool underProgramFiles;
    bool fileBesideProgram;
    bool fileInAppData;
    bool readsBesideProgram;
    bool writesBesideProgram;
};

class SettingsLocationOnWindows : public ::testing::TestWithParam<TLocationRow>
{
};

TEST_P(SettingsLocationOnWindows, ReadsAndWritesTheRightFile)
{
    const TLocationRow &row = GetParam();
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TInstalledFolder installed;
    const QString program = row.underProgramFiles ? installed.path() : dir.filePath(u"bin"_s);
    ASSERT_TRUE(QDir().mkpath(program));
    const QString appData = dir.filePath(u"AppData/Roaming"_s);
    const QString beside = program + u"/ZoroDad.ini"_s;
    const QString inAppData = appData + u"/Zindle/ZoroDad.ini"_s;
    if (row.fileBesideProgram) {
        // An ASSERT inside touch() returns from touch() only; this wrapper is what stops the test
        // itself.
        ASSERT_NO_FATAL_FAILURE(touch(beside));
    }
    if (row.fileInAppData) {
        ASSERT_NO_FATAL_FAILURE(touch(inAppData));
    }

    const TSettingsFiles files = settingsFilesFor(program, appData);
    EXPECT_EQ(files.read, row.readsBesideProgram ? beside : inAppData);
    EXPECT_EQ(files.write, row.writesBesideProgram ? beside : inAppData);
}

// With only the file beside an installed program, that file is read but AppData is written; once
// both exist, both answers are AppData. A portable copy stays beside the program even when AppData
// holds a file.
INSTANTIATE_TEST_SUITE_P(Folders, SettingsLocationOnWindows,
    ::testing::Values(TLocationRow { "PortableCopy", false, false, false, true, true },
        TLocationRow { "PortableCopyIgnoresAppData", false, true, true, true, true },
        TLocationRow { "InstalledWithoutFile", true, false, false, false, false },
        TLocationRow { "InstalledReadsItsFileUntilWritten", true, true, false, true, false },
        TLocationRow { "InstalledOnceWrittenToAppData", true, true, true, false, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SettingsFoldersOnWindows, UserFolderIsZindleInRoamingAppData)
{
    EXPECT_EQ(QDir::cleanPath(userConfigFolder()),
        QDir::cleanPath(QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"))));
    EXPECT_EQ(userSettingsFolder(u"C:/Users/u/AppData/Roaming"_s),
        u"C:/Users/u/AppData/Roaming/Zindle"_s);
}

TEST(SettingsFoldersOnWindows, MissingProgramFolderTakesNoSettings)
{
    const QTemporaryDir dir;
    // The missing folder would lie in the temporary folder checked next, so existence is what sets
    // the two cases apart.
    EXPECT_FALSE(programFolderTakesSettings(QFileInfo(dir.filePath(u"missing"_s))));
    EXPECT_TRUE(programFolderTakesSettings(QFileInfo(dir.path())));
}

} // namespace

} // namespace zindle

// Where the settings file is read and written: beside the program, or in the
// user's configuration folder when the program's folder cannot be written.
#include "rownames.h"
#include "settingslocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Runs check as an ordinary user: in a child process that gives up root's
// rights when the test runs as root, since root writes into any folder.
bool asOrdinaryUser(const std::function<bool()> &check)
{
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        const bool ok = setgid(kNobody) == 0 && setuid(kNobody) == 0 && check();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

struct LocationRow
{
    const char *name;
    bool programFolderExists;
    bool programFolderWritable;
    bool fileBesideProgram;
    bool fileInConfig;
    // Which file is read and which is written.
    bool readsBesideProgram;
    bool writesBesideProgram;
};

class SettingsLocationTest : public testing::TestWithParam<LocationRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // An ordinary user must be able to look into the folders.
        QFile::setPermissions(dir.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                | QFile::ExeOther);
    }

    void TearDown() override
    {
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        overrideSettingsFolder({});
    }

    QString program() const { return dir.filePath(u"bin"_s); }
    QString config() const { return dir.filePath(u"config"_s); }
    QString besideProgram() const { return program() + u"/ZoroDad.ini"_s; }
    QString inConfig() const { return config() + u"/zindle/ZoroDad.ini"_s; }

    static void touch(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QTemporaryDir dir;
};

TEST_P(SettingsLocationTest, ReadsAndWritesTheRightFile)
{
    const LocationRow &row = GetParam();
    if (row.programFolderExists) {
        ASSERT_TRUE(QDir().mkpath(program()));
        if (row.fileBesideProgram) {
            ASSERT_NO_FATAL_FAILURE(touch(besideProgram()));
        }
        // Whoever runs the check: writable for everyone, or for no one.
        const QFile::Permissions everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
            | QFile::ExeOther
            | (row.programFolderWritable ? QFile::WriteOwner | QFile::WriteOther
                                         : QFile::Permissions());
        QFile::setPermissions(program(), everyone);
    }
    if (row.fileInConfig) {
        ASSERT_TRUE(QDir().mkpath(config() + u"/zindle"_s));
        ASSERT_NO_FATAL_FAILURE(touch(inConfig())); // NOLINT
    }
    const QString read = row.readsBesideProgram ? besideProgram() : inConfig();
    const QString write = row.writesBesideProgram ? besideProgram() : inConfig();
    const QString programFolder = program();
    const QString configFolder = config();

    EXPECT_TRUE(asOrdinaryUser([&] {
        const TSettingsFiles files = settingsFilesFor(programFolder, configFolder);
        const bool ok = files.read == read && files.write == write;
        if (!ok) {
            std::cerr << "read " << files.read.toStdString() << ", write "
                      << files.write.toStdString() << "\n";
        }
        return ok;
    }));
}

INSTANTIATE_TEST_SUITE_P(Folders, SettingsLocationTest,
    testing::Values(LocationRow { "WritableProgramFolder", true, true, false, false, true, true },
        LocationRow { "WritableProgramFolderIgnoresConfig", true, true, true, true, true, true },
        LocationRow { "MissingProgramFolder", false, false, false, false, false, false },
        LocationRow { "ReadOnlyProgramFolderWithoutFile", true, false, false, false, false, false },
        LocationRow { "ReadOnlyProgramFolderWithItsFile", true, false, true, false, true, false },
        LocationRow {
            "ReadOnlyProgramFolderOnceWrittenToConfig", true, false, true, true, false, false }),
    zindle::test::kRowName);

// Root could write into /usr/bin; an installed program still keeps out, and
// reads nothing that may lie beside it.
TEST(SettingsLocation, SystemProgramFolderGoesToConfig)
{
    QTemporaryDir dir;
    const QString inConfig = dir.filePath(u"config/zindle/ZoroDad.ini"_s);
    const TSettingsFiles files = settingsFilesFor(u"/usr/bin"_s, dir.filePath(u"config"_s));
    EXPECT_EQ(files.read, inConfig);
    EXPECT_EQ(files.write, inConfig);
}

TEST(SettingsLocation, DefaultIsBesideThisProgram)
{
    // The test binary's folder is a writable build folder.
    const QString beside = QCoreApplication::applicationDirPath() + u"/ZoroDad.ini"_s;
    EXPECT_EQ(settingsFiles().read, beside);
    EXPECT_EQ(settingsFiles().write, beside);
}

TEST(SettingsLocation, OverrideAndRestore)
{
    QTemporaryDir dir;
    overrideSettingsFolder(dir.path());
    EXPECT_EQ(settingsFiles().read, dir.filePath(u"ZoroDad.ini"_s));
    EXPECT_EQ(settingsFiles().write, dir.filePath(u"ZoroDad.ini"_s));
    overrideSettingsFolder({});
    EXPECT_EQ(settingsFiles().write, QCoreApplication::applicationDirPath() + u"/ZoroDad.ini"_s);
}

} // namespace

} // namespace zindle

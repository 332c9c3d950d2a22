// Where the settings file goes: beside the program when that folder can be
// written, otherwise in the user's configuration folder.
#include "settingslocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace zindle::settings;

namespace {

class SettingsLocationTest : public testing::Test
{
protected:
    void TearDown() override { OverrideSettingsFolder({}); }

    QTemporaryDir dir;
    QString config() const { return dir.filePath(u"config"_s); }
};

TEST_F(SettingsLocationTest, WritableProgramFolder)
{
    EXPECT_EQ(SettingsFolderFor(dir.path(), config()), dir.path());
}

TEST_F(SettingsLocationTest, MissingProgramFolderGoesToConfig)
{
    EXPECT_EQ(SettingsFolderFor(dir.filePath(u"gone"_s), config()), config() + u"/zindle"_s);
}

TEST_F(SettingsLocationTest, ReadOnlyProgramFolderGoesToConfig)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    const QString program = dir.filePath(u"bin"_s);
    ASSERT_TRUE(QDir().mkpath(program));
    QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(SettingsFolderFor(program, config()), config() + u"/zindle"_s);
    QFile::setPermissions(
        program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Root could write into /usr/bin; an installed program still keeps out.
TEST_F(SettingsLocationTest, SystemProgramFolderGoesToConfig)
{
    EXPECT_EQ(SettingsFolderFor(u"/usr/bin"_s, config()), config() + u"/zindle"_s);
}

TEST_F(SettingsLocationTest, DefaultIsBesideThisProgram)
{
    // The test binary's folder is a writable build folder.
    EXPECT_EQ(SettingsFilePath(), QCoreApplication::applicationDirPath() + u"/ZoroDad.ini"_s);
}

TEST_F(SettingsLocationTest, OverrideAndRestore)
{
    OverrideSettingsFolder(dir.path());
    EXPECT_EQ(SettingsFilePath(), dir.filePath(u"ZoroDad.ini"_s));
    OverrideSettingsFolder({});
    EXPECT_EQ(SettingsFilePath(), QCoreApplication::applicationDirPath() + u"/ZoroDad.ini"_s);
}

} // namespace

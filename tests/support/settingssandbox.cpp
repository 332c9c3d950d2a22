/*
 * Registers a gtest environment while static objects are initialised; it installs the settings
 * override before the first test and lifts it after the last.
 */
#include "settingssandbox.h"

#include "settingslocation.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zindle::test {
namespace {

class SettingsSandbox final : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Without a folder on disk there is no path worth installing, so set-up fails here first.
        ASSERT_TRUE(FFolder.isValid());
        zindle::overrideSettingsFolder(FFolder.path());
    }

    void TearDown() override { zindle::overrideSettingsFolder({}); }

    QString path() const { return FFolder.path(); }

private:
    QTemporaryDir FFolder;
};

SettingsSandbox *sandbox()
{
    // gtest owns and deletes registered environments.
    static SettingsSandbox *const instance
        = static_cast<SettingsSandbox *>(::testing::AddGlobalTestEnvironment(new SettingsSandbox));
    return instance;
}

// Exists only for its initialiser, which registers the environment before main() starts the tests.
const bool registered = (sandbox(), true);

} // namespace

QString sandboxSettingsFolder()
{
    return sandbox()->path();
}

} // namespace zindle::test

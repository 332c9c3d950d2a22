// Keeps every test's settings file out of the build folder.
//
// A test binary that links zindle_test_settingssandbox points the settings
// file at a temporary folder of its own before the first test runs, so a
// window closed by one test never sets up the next one, and tests running in
// parallel never share a file. Fixtures that use a folder of their own go
// back to sandboxSettingsFolder() when they end.
#pragma once

#include <QString>

namespace zindle::test {

QString sandboxSettingsFolder();

} // namespace zindle::test

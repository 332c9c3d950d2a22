// Where the settings file lives.
//
// Beside the executable when its folder can be written (a portable copy, a
// build folder); otherwise in the user's configuration folder, since a
// program installed in a system folder could never save its settings there.
// An installed program (under /usr or /opt) uses the configuration folder
// even when it could write beside itself, as when root runs it.
#pragma once

#include <QString>

namespace zindle::settings {

// The folder for the settings file, given the executable's folder and the
// user's configuration folder ($XDG_CONFIG_HOME or ~/.config).
QString SettingsFolderFor(const QString &executableFolder, const QString &userConfigFolder);

// The full path of "ZoroDad.ini" for this run of the program.
QString SettingsFilePath();

// Puts the settings file into the given folder instead, for tests that must
// not touch the real one; an empty folder restores the normal rule.
void OverrideSettingsFolder(const QString &folder);

} // namespace zindle::settings

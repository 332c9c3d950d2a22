// What the settings file's place depends on that differs between systems:
// the user's configuration folder, the program's folder in it, and whether
// the program's own folder takes the file.
#pragma once

#include <QFileInfo>
#include <QString>

namespace zindle {

// The user's configuration folder: $XDG_CONFIG_HOME (~/.config) on Linux,
// %APPDATA% on Windows.
QString userConfigFolder();

// The program's own folder inside a configuration folder: "zindle" on Linux,
// "Zindle" on Windows.
QString userSettingsFolder(const QString &configFolder);

// Whether the settings may be written beside the program in folder: an
// existing folder this user can write into. On Windows a folder under
// Program Files never is: an installed copy keeps the user's settings in
// the user's own folder, even when run with an administrator's rights.
bool programFolderTakesSettings(const QFileInfo &folder);

} // namespace zindle

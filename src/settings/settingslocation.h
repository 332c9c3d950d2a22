// Where the settings file lives.
//
// Beside the executable, where a copy of the program carries its settings
// with it. A program folder that cannot be written still has its file read
// from there, but the settings are then written to the user's configuration
// folder, and from then on read from there first, since that file is the
// newer one. On Linux an installed program (under /usr, /usr/local or /opt)
// reads and writes only the configuration folder, even when it could write
// beside itself, as when root runs it; on Windows a copy under Program Files
// counts as a folder that cannot be written (settingsfolders.h).
#pragma once

#include <QString>

namespace zindle {

struct TSettingsFiles
{
    // The file read when the main window is shown.
    QString read;
    // The file written when it closes.
    QString write;
};

// The files for the given executable's folder and the user's configuration
// folder (userConfigFolder()), as the folders and files stand now.
TSettingsFiles settingsFilesFor(const QString &executableFolder, const QString &configFolder);

// The files for this run of the program.
TSettingsFiles settingsFiles();

// Puts the settings file, for reading and writing, into the given folder
// instead, for tests that must not touch the real one; an empty folder
// restores the normal rule.
void overrideSettingsFolder(const QString &folder);

} // namespace zindle

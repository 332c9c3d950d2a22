/*
 * Chooses the file to read and the file to write as a pair. An override folder wins; otherwise
 * settingsFilesFor() tests the system prefix, then the program's folder, then which files exist.
 */
#include "settingslocation.h"

#include "settingsfolders.h"
#include "settingskeys.h"
#include "systemprefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zindle {

namespace {

QString &overrideFolder()
{
    // Built at the first call, so the order of static initialisation does not matter.
    static QString folder;
    return folder;
}

QString fileIn(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kFileName));
}

} // namespace

TSettingsFiles settingsFilesFor(const QString &executableFolder, const QString &configFolder)
{
    const QFileInfo folder(executableFolder);
    const QString userFile = fileIn(userSettingsFolder(configFolder));
    if (isUnderSystemPrefix(folder.absoluteFilePath()))
        return { userFile, userFile };
    const QString besideProgram = fileIn(folder.absoluteFilePath());
    if (programFolderTakesSettings(folder))
        return { besideProgram, besideProgram };
    // Only here do the two differ: the file beside the program is read until the user's own file
    // exists, which the first successful write brings about.
    if (!QFileInfo::exists(userFile) && QFileInfo::exists(besideProgram))
        return { besideProgram, userFile };
    return { userFile, userFile };
}

TSettingsFiles settingsFiles()
{
    const QString folder = overrideFolder();
    if (!folder.isEmpty())
        return { fileIn(folder), fileIn(folder) };
    return settingsFilesFor(QCoreApplication::applicationDirPath(), userConfigFolder());
}

void overrideSettingsFolder(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace zindle

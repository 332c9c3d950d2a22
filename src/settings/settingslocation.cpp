#include "settingslocation.h"

#include "settingskeys.h"
#include "systemprefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zindle::settings {

namespace {

    QString &overrideFolder()
    {
        static QString folder;
        return folder;
    }

    QString fileIn(const QString &folder)
    {
        return QDir(folder).filePath(QString::fromLatin1(kFileName));
    }

} // namespace

TSettingsFiles SettingsFilesFor(const QString &executableFolder, const QString &userConfigFolder)
{
    const QFileInfo folder(executableFolder);
    const QString userFile = fileIn(QDir(userConfigFolder).filePath(QStringLiteral("zindle")));
    if (IsUnderSystemPrefix(folder.absoluteFilePath()))
        return { userFile, userFile };
    const QString besideProgram = fileIn(folder.absoluteFilePath());
    if (folder.isDir() && folder.isWritable())
        return { besideProgram, besideProgram };
    if (!QFileInfo::exists(userFile) && QFileInfo::exists(besideProgram))
        return { besideProgram, userFile };
    return { userFile, userFile };
}

TSettingsFiles SettingsFiles()
{
    const QString folder = overrideFolder();
    if (!folder.isEmpty())
        return { fileIn(folder), fileIn(folder) };
    return SettingsFilesFor(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void OverrideSettingsFolder(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace zindle::settings

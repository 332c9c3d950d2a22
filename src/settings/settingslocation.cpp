#include "settingslocation.h"

#include "settingskeys.h"
#include "systemprefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zindle {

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

TSettingsFiles settingsFilesFor(const QString &executableFolder, const QString &userConfigFolder)
{
    const QFileInfo folder(executableFolder);
    const QString userFile = fileIn(QDir(userConfigFolder).filePath(QStringLiteral("zindle")));
    if (isUnderSystemPrefix(folder.absoluteFilePath()))
        return { userFile, userFile };
    const QString besideProgram = fileIn(folder.absoluteFilePath());
    if (folder.isDir() && folder.isWritable())
        return { besideProgram, besideProgram };
    if (!QFileInfo::exists(userFile) && QFileInfo::exists(besideProgram))
        return { besideProgram, userFile };
    return { userFile, userFile };
}

TSettingsFiles settingsFiles()
{
    const QString folder = overrideFolder();
    if (!folder.isEmpty())
        return { fileIn(folder), fileIn(folder) };
    return settingsFilesFor(QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void overrideSettingsFolder(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace zindle

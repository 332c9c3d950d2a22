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

} // namespace

QString SettingsFolderFor(const QString &executableFolder, const QString &userConfigFolder)
{
    const QFileInfo folder(executableFolder);
    if (folder.isDir() && folder.isWritable() && !IsUnderSystemPrefix(folder.absoluteFilePath()))
        return folder.absoluteFilePath();
    return QDir(userConfigFolder).filePath(QStringLiteral("zindle"));
}

QString SettingsFilePath()
{
    QString folder = overrideFolder();
    if (folder.isEmpty()) {
        folder = SettingsFolderFor(QCoreApplication::applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    return QDir(folder).filePath(QString::fromLatin1(kFileName));
}

void OverrideSettingsFolder(const QString &folder)
{
    overrideFolder() = folder;
}

} // namespace zindle::settings

/*
 * Takes the configuration folder from Qt and accepts the program's folder only if it is an
 * existing directory that Qt reports writable.
 */
#include "settingsfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace zindle {

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString userSettingsFolder(const QString &configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("zindle"));
}

bool programFolderTakesSettings(const QFileInfo &folder)
{
    return folder.isDir() && folder.isWritable();
}

} // namespace zindle

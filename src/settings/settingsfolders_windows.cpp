/*
 * Asks the shell for the system's folders and decides whether the program's own folder may hold
 * the settings. The tests run in order, so a probe file is created only in an existing folder
 * outside Program Files.
 */
#include "settingsfolders.h"

#include <QDir>
#include <QUuid>
#include <initializer_list>
#include <memory>
#include <shlobj.h>
#include <string>
#include <windows.h>

namespace zindle {

namespace {

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
    // The shell's buffer must be freed with CoTaskMemFree even when the call fails, so it gets its
    // owner before the result is checked.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(path, CoTaskMemFree);
    if (FAILED(result) || !path)
        return {};
    return QDir::fromNativeSeparators(QString::fromWCharArray(path));
}

bool isUnderProgramFiles(const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    for (const auto id : { FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86 }) {
        const QString programFiles = knownFolder(id);
        // With an empty name the prefix below would be a bare "/", which a network path such as
        // //server/share also starts with.
        if (programFiles.isEmpty())
            continue;
        // The added slash keeps "C:/Program Files Extra" from counting as a folder under
        // "C:/Program Files".
        if (clean.compare(programFiles, Qt::CaseInsensitive) == 0
            || clean.startsWith(programFiles + u'/', Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Windows' access rules (ACLs) are not what the file's attributes say, so
// the folder is asked by making a file in it, which goes away when closed.
bool canCreateFileIn(const QString &folder)
{
    const QString probe = QDir(folder).filePath(
        QStringLiteral(".zindle-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const std::wstring name = QDir::toNativeSeparators(probe).toStdWString();
    // CREATE_NEW fails if the name exists, so the probe never opens or deletes a file already
    // there.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    return true;
}

} // namespace

QString userConfigFolder()
{
    return knownFolder(FOLDERID_RoamingAppData);
}

QString userSettingsFolder(const QString &configFolder)
{
    return QDir(configFolder).filePath(QStringLiteral("Zindle"));
}

bool programFolderTakesSettings(const QFileInfo &folder)
{
    return folder.isDir() && !isUnderProgramFiles(folder.absoluteFilePath())
        && canCreateFileIn(folder.absoluteFilePath());
}

} // namespace zindle

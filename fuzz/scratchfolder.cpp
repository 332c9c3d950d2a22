/*
 * Picks a parent directory, makes a uniquely named folder there on the first call and returns
 * paths inside it.
 */
#include "scratchfolder.h"

#include "fuzzcheck.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace zindle::fuzz {

namespace {

QString folderTemplate()
{
    const QFileInfo memory(u"/dev/shm"_s);
    const QString base
        = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return base + u"/zindle-fuzz-XXXXXX"_s;
}

} // namespace

QString scratchFile(const QString &name)
{
    // Static, so all calls share one folder, which QTemporaryDir removes at normal exit.
    static const QTemporaryDir folder(folderTemplate());
    require(folder.isValid(), "a scratch folder", folder.errorString());
    return folder.filePath(name);
}

} // namespace zindle::fuzz

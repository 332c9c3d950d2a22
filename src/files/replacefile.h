// Replacing a file at a name the user gave, in one step: the one write
// behind zindle-style's output, Export... and the settings file.
//
// The new content goes to a temporary file beside the file it replaces and
// is renamed over it once every byte is on disk, so a failure or a kill at
// any moment leaves the earlier file whole and no partial one. A rename puts
// a new file in place of whatever the name stood for, so only a name that
// is, or ends its symbolic links at, a regular file, or that names nothing
// yet, is replaced. Refused, with the reason:
//   - a folder, a device, a named pipe or a socket, at the name or at the end
//     of its links: a rename would swap the device or pipe for a plain file;
//   - a link that leads nowhere: following it would create a file at a name
//     the user never typed, maybe in another folder;
//   - a link that goes round in a loop;
//   - a link inside a shared folder (sticky, writable by all) that neither
//     the user nor the folder's owner made, which the system itself does not
//     follow for the user either;
//   - a file with other names (hard links): a rename would part the names,
//     and writing the file in place would give up the one-step guarantee;
//   - a read-only file (no write permission for anyone), root included;
//   - a file whose owner cannot be kept (another user's, when not root).
// A link to a regular file replaces that file, in its own folder, and the
// link stays; the new file takes the old one's owner, group and permissions.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zindle {

// Where a symbolic link at the name may lead.
enum class TLinkReach {
    // Anywhere: the user named the file and may name it through a link.
    AnyFolder,
    // Only to a file in the name's own folder: a file the program names by
    // itself (the settings file) is never written elsewhere through a link.
    OwnFolder,
};

struct TReplaceFailure
{
    // Why, in words that start in lower case and end with no full stop:
    // "it links to "/dev/full", which is a device", "the disk is full (No
    // space left on device)". A failure of the system carries the system's
    // own words.
    QString reason;
    // True when the name itself was refused by the rules above; false when
    // the system refused a step of the write.
    bool refused = false;
};

// Why path may not be replaced by the rules above; nothing when it may. It
// touches nothing, so a caller can check before it makes the content.
std::optional<TReplaceFailure> replaceRefusal(const QString &path, TLinkReach reach);

// Replaces the file at path (or at the end of its links) with bytes;
// nothing on success. On failure the earlier file is as it was and nothing
// is left beside it.
std::optional<TReplaceFailure> replaceFile(
    const QString &path, const QByteArray &bytes, TLinkReach reach);

// Which of several files failed, and why.
struct TReplaceFilesFailure
{
    qsizetype index = 0;
    TReplaceFailure failure;
};

// Replaces the file at each of paths with the content of the same place,
// all of them or none: every new file is written in full beside its name
// before the first takes its place, so that a failure while writing (a full
// disk) leaves every earlier file as it was and nothing beside them. Should
// the system then refuse to put one in place, those put in place before it
// get their earlier files back, where the file system can swap two names in
// one step (as every local Linux file system can).
std::optional<TReplaceFilesFailure> replaceFiles(
    const QStringList &paths, const QList<QByteArray> &contents, TLinkReach reach);

} // namespace zindle

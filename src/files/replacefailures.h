// The failures of a replacing write, each worded once for both systems.
// newfile_posix.cpp and newfile_windows.cpp map their own error codes
// (errno, GetLastError) to a TSystemReason and what a name stands for to a
// TFileKind; which sentence each reason gives at each step of the write is
// decided here, so that a user reads the same words on either system.
#pragma once

#include "replacefile.h"

#include <QString>

namespace zindle {

// What a system error means to the write.
enum class TSystemReason {
    // The name, or a folder on its way, does not exist.
    NoSuchName,
    // A part of the path that should be a folder is none.
    NotAFolder,
    // Links that go round in a loop.
    LinkLoop,
    // No permission, or a file system that cannot be written at all.
    NoPermission,
    DiskFull,
    QuotaUsedUp,
    // Larger than the file system or the process may make a file.
    FileTooLarge,
    // The device failed or took no more bytes.
    DeviceFault,
    Other,
};

// A system's error: what it means, and the system's own words for it.
struct TSystemError
{
    TSystemReason reason = TSystemReason::Other;
    QString words;
};

// What a name stands for, when it is no regular file.
enum class TFileKind { Folder, Device, NamedPipe, Socket, Other };

// The name was refused by the rules in replacefile.h, in words of the
// system's own unit (a rule that only one system has).
TReplaceFailure refusal(const QString &reason);

// A path in a message, with the system's separators, on one bounded line.
QString shownPath(const QString &path);

// The name, or the end of its links at linkedTo (when not empty), is no
// regular file.
TReplaceFailure notRegular(const QString &linkedTo, TFileKind kind);

// The file has other names (hard links): names of them in all.
TReplaceFailure hardLinked(const QString &linkedTo, quint64 names);

TReplaceFailure readOnly(const QString &linkedTo);

// The name's links could not be followed to their end, for error.
TReplaceFailure brokenLink(const QString &end, const TSystemError &error);

// The end of the name's links was found but cannot be looked at.
TReplaceFailure unreachableLink(const QString &end, const TSystemError &error);

// The name's links end at target, outside the name's own folder.
TReplaceFailure linkOutsideOwnFolder(const QString &target);

// No new file could be made in folder.
TReplaceFailure creationFailure(const QString &folder, const TSystemError &error);

// The new file's bytes could not all be written.
TReplaceFailure writeFailure(const TSystemError &error);

// The new file could not be settled on disk or take its name.
TReplaceFailure placingFailure(const TSystemError &error);

} // namespace zindle

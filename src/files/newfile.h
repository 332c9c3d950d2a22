// The steps of a replacing write that speak to the system, for
// replacefile.cpp alone: what a name stands for and whether it may be
// replaced (the rules in replacefile.h), and the new file that takes its
// place. newfile_posix.cpp does them with POSIX calls in the folder it holds
// open from the name's resolving on (openat, fstatat, realpath, O_TMPFILE,
// fchown, renameat, renameat2, unlinkat), newfile_windows.cpp with
// CreateFileW, GetFileType, GetFileInformationByHandle, MoveFileExW and
// ReplaceFileW. Each maps the system's errors to the reasons of
// replacefailures.h, which words them.
#pragma once

#include "replacefile.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace zindle {

// One name's new file: written in full beside the name, then put in its
// place, and taken back when a file written with it cannot take its own.
// When it goes it removes what it left beside the name: the new file that
// never took its place, or the earlier file kept for undo.
class TNewFile
{
public:
    // The system's own new file (one unit per system).
    static std::unique_ptr<TNewFile> make();

    virtual ~TNewFile() = default;

    // Finds the file that path stands for; why it may not be replaced, or
    // nothing when it may. It touches nothing.
    virtual std::optional<TReplaceFailure> resolve(const QString &path, TLinkReach reach) = 0;

    // Writes bytes in full to a new file beside the resolved one, every byte
    // on disk.
    virtual std::optional<TReplaceFailure> write(const QByteArray &bytes) = 0;

    // Puts the written file in place. With undo, the earlier file is kept
    // until this file is taken back or goes.
    virtual std::optional<TReplaceFailure> putInPlace(bool undo) = 0;

    // Gives the name back what it held: the earlier file, or nothing.
    virtual void takeBack() = 0;
};

} // namespace zindle

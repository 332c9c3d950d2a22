#include "replacefailures.h"

#include "quotedtext.h"

#include <QDir>
#include <QFileInfo>

namespace zindle {

using namespace Qt::StringLiterals;

namespace {

TReplaceFailure systemFailure(const QString &reason)
{
    return { reason, false };
}

// "it is <what>", or "it links to <linkedTo>, which is <what>" when the name
// is a link (linkedTo is not empty).
QString described(const QString &linkedTo, const QString &what)
{
    if (linkedTo.isEmpty())
        return u"it is %1"_s.arg(what);
    return u"it links to %1, which is %2"_s.arg(shownPath(linkedTo), what);
}

QString kindWords(TFileKind kind)
{
    switch (kind) {
    case TFileKind::Folder:
        return u"a folder"_s;
    case TFileKind::Device:
        return u"a device"_s;
    case TFileKind::NamedPipe:
        return u"a named pipe"_s;
    case TFileKind::Socket:
        return u"a socket"_s;
    case TFileKind::Other:
        break;
    }
    return u"no regular file"_s;
}

} // namespace

TReplaceFailure refusal(const QString &reason)
{
    return { reason, true };
}

QString shownPath(const QString &path)
{
    return quotedText(QDir::toNativeSeparators(path));
}

TReplaceFailure notRegular(const QString &linkedTo, TFileKind kind)
{
    return refusal(described(linkedTo, kindWords(kind)));
}

TReplaceFailure hardLinked(const QString &linkedTo, quint64 names)
{
    return refusal(described(linkedTo,
        u"one of %1 names of the same file (hard links), which a new file would part"_s.arg(
            names)));
}

TReplaceFailure readOnly(const QString &linkedTo)
{
    return refusal(described(linkedTo, u"read-only"_s));
}

TReplaceFailure brokenLink(const QString &end, const TSystemError &error)
{
    if (error.reason == TSystemReason::LinkLoop)
        return refusal(u"its links go round in a loop"_s);
    if (error.reason == TSystemReason::NoSuchName)
        return refusal(u"it links to %1, which does not exist"_s.arg(shownPath(end)));
    return unreachableLink(end, error);
}

TReplaceFailure unreachableLink(const QString &end, const TSystemError &error)
{
    return refusal(
        u"it links to %1, which cannot be reached (%2)"_s.arg(shownPath(end), error.words));
}

TReplaceFailure linkOutsideOwnFolder(const QString &target)
{
    return refusal(u"it links to %1, outside its own folder"_s.arg(shownPath(target)));
}

TReplaceFailure creationFailure(const QString &folder, const TSystemError &error)
{
    // The system names the first part of the path that is missing or no
    // folder; when the folder itself is there, something else went wrong.
    if ((error.reason == TSystemReason::NoSuchName || error.reason == TSystemReason::NotAFolder)
        && !QFileInfo(folder).isDir())
        return systemFailure(u"the folder %1 does not exist"_s.arg(shownPath(folder)));
    if (error.reason == TSystemReason::NoPermission)
        return systemFailure(u"the folder is not writable (%1)"_s.arg(error.words));
    return systemFailure(
        u"no file can be made in the folder %1 (%2)"_s.arg(shownPath(folder), error.words));
}

TReplaceFailure writeFailure(const TSystemError &error)
{
    switch (error.reason) {
    case TSystemReason::DiskFull:
        return systemFailure(u"the disk is full (%1)"_s.arg(error.words));
    case TSystemReason::QuotaUsedUp:
        return systemFailure(u"the disk quota is used up (%1)"_s.arg(error.words));
    case TSystemReason::FileTooLarge:
        return systemFailure(
            u"the file would be larger than the system allows (%1)"_s.arg(error.words));
    default:
        return systemFailure(u"the file could not be written (%1)"_s.arg(error.words));
    }
}

TReplaceFailure placingFailure(const TSystemError &error)
{
    // Settling the bytes on disk can still run out of room or fail the
    // device: those read as a failed write.
    switch (error.reason) {
    case TSystemReason::DiskFull:
    case TSystemReason::QuotaUsedUp:
    case TSystemReason::DeviceFault:
        return writeFailure(error);
    default:
        return systemFailure(
            u"the new file could not take the old one's place (%1)"_s.arg(error.words));
    }
}

} // namespace zindle

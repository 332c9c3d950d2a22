#include "replacefailures.h"

#include "quotedtext.h"

#include <QDir>

namespace zindle {

using namespace Qt::StringLiterals;

TReplaceFailure refusal(const QString &reason)
{
    return { reason, true };
}

TReplaceFailure systemFailure(const QString &reason)
{
    return { reason, false };
}

QString shownPath(const QString &path)
{
    return quotedText(QDir::toNativeSeparators(path));
}

QString described(const QString &linkedTo, const QString &what)
{
    if (linkedTo.isEmpty())
        return u"it is %1"_s.arg(what);
    return u"it links to %1, which is %2"_s.arg(shownPath(linkedTo), what);
}

} // namespace zindle

// Asks fontconfig's own matcher, as another program would, which families
// a font name gives.
#pragma once

#include <QProcess>
#include <QStringList>

namespace zindle::test {

// The family names of the face fc-match picks for name; empty when fc-match
// cannot run.
inline QStringList fcMatchFamilies(const QString &name)
{
    QProcess match;
    match.start(
        QStringLiteral("fc-match"), { QStringLiteral("-f"), QStringLiteral("%{family}"), name });
    if (!match.waitForFinished(10000) || match.exitCode() != 0)
        return {};
    return QString::fromUtf8(match.readAllStandardOutput()).split(u',');
}

} // namespace zindle::test

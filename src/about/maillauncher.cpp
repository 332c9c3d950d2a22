#include "maillauncher.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace zindle {

namespace {

QString &launcherNameSetting()
{
    static QString name = QString::fromUtf16(kDefaultMailLauncher);
    return name;
}

// '@' may stand unencoded in a mailto: address; everything that could end the
// address or start another field is encoded.
QByteArray encodedAddress(const QString &address)
{
    return QUrl::toPercentEncoding(address, QByteArrayLiteral("@"));
}

QByteArray encodedText(const QString &text)
{
    return QUrl::toPercentEncoding(text);
}

enum class TLauncherState { Missing, NotExecutable, Ready };

struct TLauncherLookup
{
    TLauncherState state = TLauncherState::Missing;
    QString program;
};

// Where a name without a slash would be looked for: the directories of PATH,
// an empty entry meaning the current one.
QStringList candidatePaths(const QString &name)
{
    if (name.contains(QLatin1Char('/')))
        return { QFileInfo(name).absoluteFilePath() };
    QStringList candidates;
    const QString path = qEnvironmentVariable("PATH");
    for (const QString &dir : path.split(QDir::listSeparator())) {
        candidates << QDir(dir.isEmpty() ? QStringLiteral(".") : dir).absoluteFilePath(name);
    }
    return candidates;
}

TLauncherLookup lookUpLauncher(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QStringList candidates = candidatePaths(name);
    // The first executable file wins, as in the shell's own look-up.
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return { TLauncherState::Ready, info.absoluteFilePath() };
    }
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            return { TLauncherState::NotExecutable, candidate };
    }
    return {};
}

} // namespace

QString mailLauncherName()
{
    return launcherNameSetting();
}

void setMailLauncherName(const QString &name)
{
    launcherNameSetting() = name;
}

QString mailtoUri(const MapiMessage &message)
{
    QByteArrayList to;
    QByteArrayList cc;
    QByteArrayList bcc;
    for (quint32 i = 0; i < message.nRecipCount; ++i) {
        const MapiRecipDesc &recipient = message.lpRecips[i];
        const QByteArray address = encodedAddress(*recipient.lpszAddress);
        if (recipient.ulRecipClass == MAPI_TO)
            to << address;
        else if (recipient.ulRecipClass == MAPI_CC)
            cc << address;
        else if (recipient.ulRecipClass == MAPI_BCC)
            bcc << address;
    }

    QByteArrayList fields;
    if (!cc.isEmpty())
        fields << QByteArrayLiteral("cc=") + cc.join(',');
    if (!bcc.isEmpty())
        fields << QByteArrayLiteral("bcc=") + bcc.join(',');
    if (message.lpszSubject)
        fields << QByteArrayLiteral("subject=") + encodedText(*message.lpszSubject);
    if (message.lpszNoteText)
        fields << QByteArrayLiteral("body=") + encodedText(*message.lpszNoteText);

    QByteArray uri = QByteArrayLiteral("mailto:") + to.join(',');
    if (!fields.isEmpty())
        uri += '?' + fields.join('&');
    return QString::fromLatin1(uri);
}

QStringList mailLauncherArguments(const MapiMessage &message)
{
    QStringList arguments;
    for (quint32 i = 0; i < message.nFileCount; ++i) {
        // --utf8 tells xdg-email that the option values after it are UTF-8,
        // which is how Qt passes a path; the URI is plain ASCII anyway.
        if (arguments.isEmpty())
            arguments << QStringLiteral("--utf8");
        arguments << QStringLiteral("--attach")
                  << QFileInfo(*message.lpFiles[i].lpszPathName).absoluteFilePath();
    }
    arguments << mailtoUri(message);
    return arguments;
}

bool mailProgramTookRequest(int status)
{
    // xdg-email returns once it has handed the message to the mail program:
    // any other status (3 when no mail program was found, 4 when starting
    // it failed) or a launcher that could not run means no program has it.
    return status == 0;
}

int launchMailProgram(const MapiMessage &message)
{
    const TLauncherLookup launcher = lookUpLauncher(mailLauncherName());
    if (launcher.state == TLauncherState::Missing)
        return kLauncherNotFound;
    if (launcher.state == TLauncherState::NotExecutable)
        return kLauncherNotRunnable;

    QProcess process;
    process.setProgram(launcher.program);
    process.setArguments(mailLauncherArguments(message));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // The launcher's complaints go where the program's own stderr goes; the
    // user is shown nothing.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(-1))
        return kLauncherNotRunnable;
    // The request is synchronous: the caller waits until the mail program
    // gives control back.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return kLauncherNotRunnable;
    return process.exitCode();
}

} // namespace zindle

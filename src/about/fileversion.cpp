/*
 * Turns the four numbers from readFileVersion into dotted text, for a named file or the running
 * program.
 */
#include "fileversion.h"

#include "runningprogram.h"

namespace zindle {

QString formatFileVersion(const TFileVersion &version, quint16 partCount)
{
    if (partCount == 0 || partCount > version.size())
        partCount = quint16(version.size());
    QString text = QString::number(version[0]);
    // The width of 2 is a minimum, padded with zeros: 1, 2, 30, 104 gives 1.02.30.104.
    for (quint16 part = 1; part < partCount; ++part)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(version[part], 2, 10, QLatin1Char('0'));
    return text;
}

void GetFileVersionText(const QString &FileName, quint16 PartCount, QString &Text)
{
    Text.clear();
    if (const auto version = readFileVersion(FileName))
        Text = formatFileVersion(*version, PartCount);
}

QString runningProgramVersion()
{
    QString version;
    GetFileVersionText(runningProgramPath(), 4, version);
    return version;
}

} // namespace zindle

// Runs another program as a judge of what the code under test wrote.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <optional>

namespace zindle::test {

// The program's standard output once it has exited with status 0 within
// 60 seconds; none when it is missing, fails or hangs (it is killed then).
inline std::optional<QByteArray> toolOutput(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput();
}

} // namespace zindle::test

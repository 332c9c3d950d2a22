// Runs the real zindle-style as a child process, as a user's shell would,
// with no display in its environment.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace zindle {

struct TStyleRun
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

inline QString styleProgram()
{
    return QString::fromUtf8(ZINDLE_STYLE_PROGRAM);
}

// The environment of a machine without a display: no X, no Wayland, and no
// platform chosen for Qt.
inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// Runs the program with arguments in folder, standard input fed from input,
// and waits for it to end (a minute at most). A wrapper (a program and its
// arguments, such as prlimit's) starts the program when given.
inline TStyleRun runStyle(const QStringList &arguments, const QString &folder,
    const QByteArray &input = {}, const QStringList &wrapper = {})
{
    QProcess process;
    process.setProcessEnvironment(environmentWithoutDisplay());
    process.setWorkingDirectory(folder);
    if (wrapper.isEmpty())
        process.start(styleProgram(), arguments);
    else
        process.start(wrapper.front(), wrapper.mid(1) + QStringList { styleProgram() } + arguments);
    TStyleRun run;
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "zindle-style did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "zindle-style did not end within a minute";
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    return run;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace zindle

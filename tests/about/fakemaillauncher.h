// A stand-in for the desktop's mail launcher: a shell script named like the
// real one, put first on PATH for the life of the object, that writes its
// arguments (NUL-separated) to a log beside it and exits with a chosen
// status. The user's mail program is the one edge a test cannot own.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>

namespace zindle::test {

class FakeMailLauncher
{
public:
    explicit FakeMailLauncher(const QString &name = QStringLiteral("xdg-email"))
        : FSavedPath(qgetenv("PATH"))
        , FName(name)
    {
        qputenv("PATH", QFile::encodeName(FDir.path()) + ':' + FSavedPath);
    }
    ~FakeMailLauncher() { qputenv("PATH", FSavedPath); }
    FakeMailLauncher(const FakeMailLauncher &) = delete;
    FakeMailLauncher &operator=(const FakeMailLauncher &) = delete;

    bool isValid() const { return FDir.isValid(); }
    QString path() const { return FDir.filePath(FName); }
    QString logPath() const { return FDir.filePath(FName + QStringLiteral(".argv")); }

    // A launcher that records its arguments and exits with status.
    bool install(int status = 0)
    {
        return write("#!/bin/sh\n: > '" + QFile::encodeName(logPath())
                + "'\n"
                  "for a in \"$@\"; do printf '%s\\0' \"$a\" >> '"
                + QFile::encodeName(logPath()) + "'; done\nexit " + QByteArray::number(status)
                + "\n",
            true);
    }

    // Any other script text, with or without the execute permission.
    bool write(const QByteArray &script, bool executable)
    {
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write(script);
        file.close();
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (executable)
            permissions |= QFileDevice::ExeOwner;
        return file.setPermissions(permissions);
    }

    bool ran() const { return QFile::exists(logPath()); }

    QStringList arguments() const
    {
        QFile log(logPath());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        QByteArray bytes = log.readAll();
        if (bytes.endsWith('\0'))
            bytes.chop(1);
        if (bytes.isEmpty())
            return {};
        QStringList list;
        for (const QByteArray &argument : bytes.split('\0'))
            list << QString::fromUtf8(argument);
        return list;
    }

private:
    QTemporaryDir FDir;
    QByteArray FSavedPath;
    QString FName;
};

// The fields of a mailto: URI, decoded.
struct Mailto
{
    QStringList to;
    QStringList cc;
    QStringList bcc;
    std::optional<QString> subject;
    std::optional<QString> body;
    QStringList unknown;
};

inline QStringList decodedAddresses(const QByteArray &list)
{
    QStringList addresses;
    if (list.isEmpty())
        return addresses;
    for (const QByteArray &address : list.split(','))
        addresses << QUrl::fromPercentEncoding(address);
    return addresses;
}

inline std::optional<Mailto> decodeMailto(const QString &uri)
{
    const QByteArray bytes = uri.toLatin1();
    if (!bytes.startsWith("mailto:") || QString::fromLatin1(bytes) != uri)
        return std::nullopt;
    const QByteArray rest = bytes.mid(7);
    const qsizetype question = rest.indexOf('?');
    Mailto mailto;
    mailto.to = decodedAddresses(rest.left(question));
    if (question < 0)
        return mailto;
    for (const QByteArray &field : rest.mid(question + 1).split('&')) {
        const qsizetype equals = field.indexOf('=');
        const QByteArray key = field.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : field.mid(equals + 1);
        if (key == "cc")
            mailto.cc = decodedAddresses(value);
        else if (key == "bcc")
            mailto.bcc = decodedAddresses(value);
        else if (key == "subject")
            mailto.subject = QUrl::fromPercentEncoding(value);
        else if (key == "body")
            mailto.body = QUrl::fromPercentEncoding(value);
        else
            mailto.unknown << QString::fromLatin1(field);
    }
    return mailto;
}

} // namespace zindle::test

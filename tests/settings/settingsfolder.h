// Small settings files written into a temporary folder for a test.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zindle::test {

// Holds one settings file in a temporary folder that goes away with the object. write() replaces
// the file's bytes and read() returns them undecoded, so tests can compare the exact form.
class TSettingsFolder
{
public:
    QString path(const char *name = "ZoroDad.ini") const
    {
        return FDir.filePath(QString::fromLatin1(name));
    }

    QString write(const QByteArray &text) const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path();
    }

    QByteArray read() const
    {
        QFile file(path());
        // A file that is not there reads as empty.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private:
    QTemporaryDir FDir;
};

} // namespace zindle::test

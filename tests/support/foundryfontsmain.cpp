// Test entry point for tests that need a family installed by two foundries,
// as Debian's fonts-urw-base35 beside Ghostscript's own copies does. A
// fontconfig configuration of the test's own adds a second copy of DejaVu
// Serif under the foundry "zndl" to the system's fonts; it must be in place
// before the application starts fontconfig. The widgets run offscreen.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

const char kDejaVuSerif[] = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

QByteArray fontConfiguration(const QString &folder)
{
    const QByteArray copy = QDir(folder).filePath(QStringLiteral("DejaVuSerif.ttf")).toUtf8();
    return "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n"
           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
           "  <dir>"
        + folder.toUtf8()
        + "</dir>\n"
          "  <cachedir>"
        + folder.toUtf8()
        + "/cache</cachedir>\n"
          "  <match target=\"scan\">\n"
          "    <test name=\"file\"><string>"
        + copy
        + "</string></test>\n"
          "    <edit name=\"foundry\" mode=\"assign\"><string>zndl</string></edit>\n"
          "  </match>\n"
          "</fontconfig>\n";
}

bool writeFontConfiguration(const QString &folder)
{
    if (!QFile::copy(QString::fromLatin1(kDejaVuSerif),
            QDir(folder).filePath(QStringLiteral("DejaVuSerif.ttf"))))
        return false;
    QFile file(QDir(folder).filePath(QStringLiteral("fonts.conf")));
    return file.open(QIODevice::WriteOnly) && file.write(fontConfiguration(folder)) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !writeFontConfiguration(folder.path())) {
        std::fprintf(stderr, "cannot set up the second foundry's fonts\n");
        return 2;
    }
    // Child processes (fc-match) see the same fonts.
    qputenv("FONTCONFIG_FILE", QDir(folder.path()).filePath(QStringLiteral("fonts.conf")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

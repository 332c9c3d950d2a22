// Writing the settings file: its exact form, a rewrite that keeps nothing of
// the old file, and a refused write that leaves the old file whole.
#include "efilewriteerror.h"
#include "rownames.h"
#include "settingsfolder.h"
#include "zindlesettings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

// Writes settings with writeSettings and checks the resulting bytes, usually also reading them
// back with readSettings. The first tests cover the form of the file and what a rewrite drops, and
// a table of font names covers quoting. The rest make the write fail, by a blocked folder or a
// size limit, or go through links, and check that a refusal leaves the old content alone. Files
// are prepared before the write, since what already lies at the path is often the point of the
// test.
const TZindleSettings kExample { { u"Arial"_s, u"Courier New"_s }, 12, 30, 1, 1, 1 };

// The numbers of kExample appear here in the order of its fields: 12 and 30 are the font sizes,
// then come the three types. Lines end in a bare \n.
const QByteArray kExampleText = "[SelectedFonts]\n"
                                "numfonts=2\n"
                                "fntName0=Arial\n"
                                "fntName1=Courier New\n"
                                "[ZoroDad]\n"
                                "MinFontSize=12\n"
                                "FontSize=30\n"
                                "SizeType=1\n"
                                "CaseType=1\n"
                                "CycleType=1\n";

class WriteSettingsTest : public testing::Test
{
protected:
    TSettingsFolder folder;
};

TEST_F(WriteSettingsTest, WritesTheCompactForm)
{
    writeSettings(folder.path(), kExample);
    EXPECT_EQ(folder.read(), kExampleText);
}

// A file from the platform the format comes from, in Windows-1252, is saved
// back in UTF-8 with its accented name whole.
TEST_F(WriteSettingsTest, Windows1252FileIsSavedBackAsUtf8)
{
    folder.write("[SelectedFonts]\r\nnumfonts=1\r\nfntName0=Caf\xE9 Sans\r\n");
    // The accented letter is the single byte E9 in the old file and the two bytes C3 A9 in the new
    // one, so the text must be decoded on reading and not copied through.
    writeSettings(folder.path(), readSettings(folder.path()));
    const QByteArray text = folder.read();
    EXPECT_TRUE(text.contains("fntName0=Caf\xC3\xA9 Sans\n")) << text.toStdString();
    EXPECT_EQ(readSettings(folder.path()).fontNames, QStringList { u"Caf\u00E9 Sans"_s });
}

TEST_F(WriteSettingsTest, EmptyListWritesZeroAndNoNames)
{
    // Numbers such as -3 and 500 are written as they stand; the writer does not limit them to a
    // range.
    writeSettings(folder.path(), TZindleSettings { {}, -3, 500, 0, 3, 0 });
    EXPECT_EQ(folder.read(),
        "[SelectedFonts]\nnumfonts=0\n[ZoroDad]\nMinFontSize=-3\nFontSize=500\nSizeType="
        "0\nCaseType=3\n"
        "CycleType=0\n");
}

TEST_F(WriteSettingsTest, ShrunkListLeavesNoOldNames)
{
    TZindleSettings five = kExample;
    five.fontNames = QStringList { u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s };
    writeSettings(folder.path(), five);
    TZindleSettings two = kExample;
    two.fontNames = QStringList { u"A"_s, u"B"_s };
    writeSettings(folder.path(), two);

    const QByteArray text = folder.read();
    // The match runs on into [ZoroDad], so no further line can stand between the last name and the
    // next section.
    EXPECT_TRUE(text.contains("numfonts=2\nfntName0=A\nfntName1=B\n[ZoroDad]"))
        << text.toStdString();
    for (const char *gone : { "fntName2", "fntName3", "fntName4" })
        EXPECT_FALSE(text.contains(gone)) << gone;
    EXPECT_EQ(readSettings(folder.path()), two);
}

TEST_F(WriteSettingsTest, RewriteDropsForeignKeysAndFixesOrder)
{
    // The sections stand in the opposite order and hold a foreign key and a foreign section, so an
    // update in place could not give kExampleText.
    folder.write("[ZoroDad]\nCycleType=1\nFontSize=99\nExtra=1\n[Other]\nx=y\n[SelectedFonts]"
                 "\nnumfonts=0\n");
    writeSettings(folder.path(), kExample);
    EXPECT_EQ(folder.read(), kExampleText);
}

TEST_F(WriteSettingsTest, RewriteOfFileWithDuplicateKeysWritesEachOnce)
{
    // The key is doubled within a section, and again in a repeated section with different case.
    folder.write("[ZoroDad]\nFontSize=16\nFontSize=17\n[ZoroDad]\nfontsize=18\n");
    writeSettings(folder.path(), kExample);
    EXPECT_EQ(folder.read(), kExampleText);
}

TEST_F(WriteSettingsTest, ReadsBackWhatItWrote)
{
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign applies. The names include an empty one and one with an equals sign, so a line
    // must be split at its first equals sign only.
    const TZindleSettings settings { { QString(), u"Noto Sans 日本語"_s, u"x=y"_s },
        -2147483647 - 1, 2147483647, 0, 2, 1 };
    writeSettings(folder.path(), settings);
    EXPECT_EQ(readSettings(folder.path()), settings);
}

// A saved name reads back as it was, however often it is saved again; and a
// name that a real font has is stored in the file just as it is.
struct SavedNameRow
{
    const char *name;
    QString fontName;
    QByteArray line;
};

class SavedNameTest : public testing::TestWithParam<SavedNameRow>
{
protected:
    TSettingsFolder folder;
};

TEST_P(SavedNameTest, ReadsBackTheSameNameAfterEverySave)
{
    TZindleSettings settings;
    settings.fontNames = { GetParam().fontName };
    // Each round saves what the last one read, so a quote gained or lost per save would show by
    // the second round.
    for (int save = 1; save <= 3; ++save) {
        writeSettings(folder.path(), settings);
        const QByteArray text = folder.read();
        // The line breaks on both sides pin the whole line; without them an extra quote or blank
        // at the end would go unnoticed.
        EXPECT_TRUE(text.contains("\nfntName0=" + GetParam().line + '\n'))
            << "save " << save << ": " << text.toStdString();
        settings = readSettings(folder.path());
        EXPECT_EQ(settings.fontNames, QStringList { GetParam().fontName }) << "save " << save;
    }
}

// A name is wrapped in one pair of double quotes when it has a blank or tab at an edge, or when
// the same quote character stands at both ends. Reading takes one pair off again, so 'Arial' is
// stored as "'Arial'" and keeps its own quotes. A quote inside, at one end only, or alone as the
// whole name needs no wrapping.
INSTANTIATE_TEST_SUITE_P(WriteSettings, SavedNameTest,
    testing::Values(SavedNameRow { "Plain", u"Courier New"_s, "Courier New" },
        SavedNameRow { "QuoteInside", u"Bob's \"Hand\""_s, "Bob's \"Hand\"" },
        SavedNameRow { "OpeningQuoteOnly", u"\"Open"_s, "\"Open" },
        SavedNameRow { "DifferentQuotesAtTheEnds", u"\"Mixed'"_s, "\"Mixed'" },
        SavedNameRow { "BlanksInsideQuotes", u"\"  Spaced  \""_s, "\"\"  Spaced  \"\"" },
        SavedNameRow { "BlanksAtTheEdges", u"  Spaced  "_s, "\"  Spaced  \"" },
        SavedNameRow { "TabAtTheEnd", u"Tabbed\t"_s, "\"Tabbed\t\"" },
        SavedNameRow { "QuotesInQuotes", u"\"'Arial'\""_s, "\"\"'Arial'\"\"" },
        SavedNameRow { "SingleQuoted", u"'Arial'"_s, "\"'Arial'\"" },
        SavedNameRow { "OnlyAPairOfQuotes", u"\"\""_s, "\"\"\"\"" },
        SavedNameRow { "OneQuote", u"'"_s, "'" }),
    zindle::test::kRowName);

TEST_F(WriteSettingsTest, CreatesMissingFolder)
{
    // Neither config nor zindle exists yet, so two levels of folders have to be made.
    const QString path = QDir(folder.path("config")).filePath(u"zindle/ZoroDad.ini"_s);
    writeSettings(path, kExample);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(readSettings(path), kExample);
}

TEST_F(WriteSettingsTest, FolderThatCannotBeMadeRaisesUnableToWrite)
{
    // A regular file where the folder should be: no user, root included,
    // can make a folder inside it.
    const QString blocker = folder.write("old");
    const QString path = blocker + u"/ZoroDad.ini"_s;
    try {
        writeSettings(path, kExample);
        FAIL() << "no error";
    } catch (const EFileWriteError &error) {
        // No reason follows the path here, unlike the messages for links further down.
        EXPECT_EQ(QString::fromUtf8(error.what()), u"Unable to write to "_s + path);
    }
    // The blocking file must not have been replaced by a folder or emptied.
    EXPECT_EQ(folder.read(), "old");
}

// The system refuses the write once the file would pass a size limit; the
// limit binds root as well, unlike file permissions.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal's default action would end the test program; with it ignored, the write that
        // passes the limit returns an error instead.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limit = FOld;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so no write can meet the low limit with the old
        // handler in place.
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

TEST_F(WriteSettingsTest, RefusedWriteKeepsOldFile)
{
    const QByteArray old = "[ZoroDad]\nFontSize=20\n";
    // The old file has 22 bytes, more than the limit below allows, so it must be written first.
    folder.write(old);
    {
        // The new text is longer than 16 bytes: its first line alone, [SelectedFonts] with the
        // line break, fills them. The limit holds for the whole process, so the block contains
        // nothing but the write.
        FileSizeLimit limit(16);
        EXPECT_THROW(writeSettings(folder.path(), kExample), EFileWriteError);
    }
    EXPECT_EQ(folder.read(), old);
    EXPECT_EQ(QDir(QFileInfo(folder.path()).absolutePath()).entryList(QDir::Files),
        QStringList { u"ZoroDad.ini"_s })
        << "the half-written copy must not stay behind";
}

// ------------------------------------------------------------ links

struct SettingsLinkRow
{
    const char *name;
    // Makes ZoroDad.ini in folder a link or a second name; false when the
    // machine does not allow it.
    std::function<bool(const QString &folder)> prepare;
    // Empty when the settings are written through the name; else the end of
    // the error's message, "%1" standing for the folder.
    QString refusal;
    // The file whose content the write replaces, or that must stay as it
    // was when the write is refused.
    QString target;
};

class SettingsLinkTest : public testing::TestWithParam<SettingsLinkRow>
{
protected:
    QTemporaryDir folder;
};

// The content of a regular file; a named pipe is never opened, which would
// wait for a writer.
QByteArray contentOf(const QString &path)
{
    struct stat status;
    // stat follows symbolic links, so a link to a regular file gives that file's content. Anything
    // else gives a fixed text, which lets the before and after of a pipe still be compared.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return "(no regular file)";
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeOld(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("[ZoroDad]\nFontSize=20\n") > 0;
}

TEST_P(SettingsLinkTest, WritesOnlyARegularFileInItsOwnFolder)
{
    const SettingsLinkRow &row = GetParam();
    // Made for every row, because creating a file or a hard link does not create the folder it
    // goes into.
    ASSERT_TRUE(QDir(folder.path()).mkpath(u"elsewhere"_s));
    ASSERT_TRUE(row.prepare(folder.path()));
    const QString settingsPath = folder.filePath(u"ZoroDad.ini"_s);
    const QString target = folder.filePath(row.target);
    // Taken after prepare() and before the write, so a refused write can be checked against it.
    const QByteArray before = contentOf(target);

    try {
        writeSettings(settingsPath, kExample);
        // Fails when a row that expects a refusal was written after all; the catch block makes the
        // opposite check.
        EXPECT_TRUE(row.refusal.isEmpty()) << "written";
        EXPECT_EQ(contentOf(target), kExampleText);
    } catch (const EFileWriteError &error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_FALSE(row.refusal.isEmpty()) << message.toStdString();
        // The folder is put into the refusal first, and the finished reason is then inserted after
        // the settings path.
        EXPECT_EQ(message,
            u"Unable to write to %1: %2"_s.arg(
                settingsPath, QString(row.refusal).replace(u"%1"_s, folder.path())));
        EXPECT_EQ(contentOf(target), before);
    }
    // An accepted write must go through the link to its target and leave the link standing. The
    // name is compared as a std::string, since two char pointers would compare addresses.
    EXPECT_EQ(QFileInfo(settingsPath).isSymLink(), row.name != std::string("HardLinkedFile"));
}

// A link is followed only to a regular file beside it; a target in another folder or a pipe is
// refused. For the hard link the target is the other name, so its content shows whether the shared
// file was touched.
INSTANTIATE_TEST_SUITE_P(WriteSettings, SettingsLinkTest,
    testing::Values(SettingsLinkRow { "LinkToAFileInItsFolder",
                        [](const QString &folder) {
                            // The link holds a relative name, which the system resolves from the
                            // link's own folder and not from the working directory.
                            return writeOld(folder + u"/main.ini"_s)
                                && QFile::link(u"main.ini"_s, folder + u"/ZoroDad.ini"_s);
                        },
                        {}, u"main.ini"_s },
        SettingsLinkRow { "LinkIntoAnotherFolder",
            [](const QString &folder) {
                return writeOld(folder + u"/elsewhere/ZoroDad.ini"_s)
                    && QFile::link(u"elsewhere/ZoroDad.ini"_s, folder + u"/ZoroDad.ini"_s);
            },
            u"it links to \"%1/elsewhere/ZoroDad.ini\", outside its own folder"_s,
            u"elsewhere/ZoroDad.ini"_s },
        SettingsLinkRow { "LinkToNamedPipe",
            [](const QString &folder) {
                return ::mkfifo(QFile::encodeName(folder + u"/pipe"_s).constData(), 0644) == 0
                    && QFile::link(u"pipe"_s, folder + u"/ZoroDad.ini"_s);
            },
            u"it links to \"%1/pipe\", which is a named pipe"_s, u"pipe"_s },
        SettingsLinkRow { "HardLinkedFile",
            [](const QString &folder) {
                // The second name raises the file's link count to 2, the number the message
                // reports.
                return writeOld(folder + u"/ZoroDad.ini"_s)
                    && ::link(QFile::encodeName(folder + u"/ZoroDad.ini"_s).constData(),
                           QFile::encodeName(folder + u"/elsewhere/ZoroDad.ini"_s).constData())
                    == 0;
            },
            u"it is one of 2 names of the same file (hard links), which a new file would part"_s,
            u"elsewhere/ZoroDad.ini"_s }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

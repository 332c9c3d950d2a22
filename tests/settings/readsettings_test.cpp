// Reading the settings file: each row a small file and the state it gives.
#include "rownames.h"
#include "settingsfolder.h"
#include "zindlesettings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

// Writes small settings files and compares the state that readSettings gives with the expected
// one. The table rows cover keys and sections, number forms, quotes and encodings; withNames,
// withSizes and withModes build expected states from the defaults. The tests after the table put
// something else at the settings path: nothing, a folder, a named pipe or a link. PrintTo stays
// outside the unnamed namespace so that GoogleTest finds it by argument-dependent lookup and shows
// a failed state in words.
void PrintTo(const TZindleSettings &s, std::ostream *out)
{
    *out << "names [" << s.fontNames.join(u'|').toStdString() << "] min " << s.minFontSize
         << " size " << s.fontSize << " size type " << s.sizeType << " case " << s.caseType
         << " cycle " << s.cycleType;
}

namespace {

using zindle::test::PrintTo;

struct ReadRow
{
    const char *name;
    // Raw bytes, because some rows are not valid UTF-8. Such a file is read as Windows-1252, where
    // the byte 0x80 is the euro sign, U+20AC.
    QByteArray file;
    TZindleSettings expected;
};

// Fields not named here keep their defaults, so a row also checks that reading names leaves the
// sizes and modes alone.
TZindleSettings withNames(QStringList names)
{
    TZindleSettings s;
    s.fontNames = std::move(names);
    return s;
}

// Takes both sizes because FontSize can set the smallest size too: FontSize=24 without MinFontSize
// gives 24 and 24.
TZindleSettings withSizes(int min, int size)
{
    TZindleSettings s;
    s.minFontSize = min;
    s.fontSize = size;
    return s;
}

// Three ints in a row are easily swapped: the order is size, case, cycle, so CaseType=9 is
// withModes(0, 9, 0).
TZindleSettings withModes(int sizeType, int caseType, int cycleType)
{
    TZindleSettings s;
    s.sizeType = sizeType;
    s.caseType = caseType;
    s.cycleType = cycleType;
    return s;
}

class ReadSettingsTest : public testing::TestWithParam<ReadRow>
{
protected:
    TSettingsFolder folder;
};

TEST_P(ReadSettingsTest, GivesState)
{
    EXPECT_EQ(readSettings(folder.write(GetParam().file)), GetParam().expected);
}

// The full initialisers run names, smallest size, size, size type, case type, cycle type. A
// missing MinFontSize takes the size read: FontSize=20 gives 20, 20, while FontSize=abc with
// MinFontSize=7 gives 7, 10. Numbers are not limited here: 500, -3 and a case type of 9 come
// through unchanged. fntName00 is a different key from fntName0, so the first name there is empty.
// One matching pair of quotes is taken off: ""A"" becomes "A", and "B' stays as it is.
const ReadRow kReadCases[] = {
    { "EmptyFile", "", TZindleSettings {} },
    { "Example",
        "[SelectedFonts]\nnumfonts=2\nfntName0=Arial\nfntName1=Courier "
        "New\n[ZoroDad]\nMinFontSize=12\n"
        "FontSize=30\nSizeType=1\nCaseType=1\nCycleType=1\n",
        TZindleSettings { { u"Arial"_s, u"Courier New"_s }, 12, 30, 1, 1, 1 } },
    { "WindowsLineEnds",
        "[SelectedFonts]\r\nnumfonts=1\r\nfntName0=Arial\r\n[ZoroDad]\r\nFontSize=20\r\n",
        TZindleSettings { { u"Arial"_s }, 20, 20, 0, 0, 0 } },
    { "BlanksAroundEquals", "[ZoroDad]\nFontSize = 14\nCaseType =2\n",
        TZindleSettings { {}, 14, 14, 0, 2, 0 } },
    { "BlankLineBetweenSections",
        "[SelectedFonts]\nnumfonts=1\nfntName0=Arial\n\n[ZoroDad]\nCycleType=1\n",
        TZindleSettings { { u"Arial"_s }, 10, 10, 0, 0, 1 } },
    { "KeysInCapitals",
        "[SELECTEDFONTS]\nNUMFONTS=1\nFNTNAME0=Arial\n[zorodad]\nFONTSIZE=18\nCASETYPE=3\n",
        TZindleSettings { { u"Arial"_s }, 18, 18, 0, 3, 0 } },
    { "HexadecimalValues", "[ZoroDad]\nFontSize=0x1E\nMinFontSize=$c\nCycleType=0x1\n",
        TZindleSettings { {}, 12, 30, 0, 0, 1 } },
    { "NameIndexMissing", "[SelectedFonts]\nnumfonts=3\nfntName0=Arial\nfntName2=Courier New\n",
        withNames({ u"Arial"_s, QString(), u"Courier New"_s }) },
    { "NumFontsZero", "[SelectedFonts]\nnumfonts=0\nfntName0=Arial\n", TZindleSettings {} },
    { "NumFontsNegative", "[SelectedFonts]\nnumfonts=-2\nfntName0=Arial\n", TZindleSettings {} },
    { "NumFontsNoNumber", "[SelectedFonts]\nnumfonts=two\nfntName0=Arial\n", TZindleSettings {} },
    { "NumFontsMissing", "[SelectedFonts]\nfntName0=Arial\n", TZindleSettings {} },
    { "NumFontsSmallerThanNames",
        "[SelectedFonts]\nnumfonts=1\nfntName0=Arial\nfntName1=Courier New\n",
        withNames({ u"Arial"_s }) },
    { "NameSavedTwice", "[SelectedFonts]\nnumfonts=2\nfntName0=Arial\nfntName1=Arial\n",
        withNames({ u"Arial"_s, u"Arial"_s }) },
    { "EmptyName", "[SelectedFonts]\nnumfonts=2\nfntName0=\nfntName1=Arial\n",
        withNames({ QString(), u"Arial"_s }) },
    { "NameInOtherCase", "[SelectedFonts]\nnumfonts=1\nfntName0=dejavu sans\n",
        withNames({ u"dejavu sans"_s }) },
    { "NonAsciiName", "[SelectedFonts]\nnumfonts=1\nfntName0=Noto Sans 日本語\n",
        withNames({ u"Noto Sans 日本語"_s }) },
    { "NameKeyWithLeadingZero",
        "[SelectedFonts]\nnumfonts=2\nfntName00=Arial\nfntName1=Courier New\n",
        withNames({ QString(), u"Courier New"_s }) },
    { "FontSizeOnly", "[ZoroDad]\nFontSize=24\n", withSizes(24, 24) },
    { "FontSizeLetters", "[ZoroDad]\nFontSize=abc\n", withSizes(10, 10) },
    { "FontSizeLettersMinSet", "[ZoroDad]\nFontSize=abc\nMinFontSize=7\n", withSizes(7, 10) },
    { "FontSizeAboveLimit", "[ZoroDad]\nFontSize=500\n", withSizes(500, 500) },
    { "FontSizeNegative", "[ZoroDad]\nFontSize=-3\n", withSizes(-3, -3) },
    { "SizeTypeRandom", "[ZoroDad]\nSizeType=1\n", withModes(1, 0, 0) },
    { "CaseTypeOutOfTable", "[ZoroDad]\nCaseType=9\n", withModes(0, 9, 0) },
    { "KeysInOtherSection", "[ZoroDad]\nnumfonts=1\nfntName0=Arial\n[SelectedFonts]\nFontSize=20\n",
        TZindleSettings {} },
    { "KeyTwiceFirstWins", "[ZoroDad]\nFontSize=16\nfontsize=30\n", withSizes(16, 16) },
    { "SectionTwiceMerges",
        "[ZoroDad]\nFontSize=16\n[SelectedFonts]\nnumfonts=0\n[ZoroDad]\nCaseType=2\n",
        TZindleSettings { {}, 16, 16, 0, 2, 0 } },
    { "Utf8Signature", "\xEF\xBB\xBF[ZoroDad]\nFontSize=16\n", withSizes(16, 16) },
    { "Comments", ";saved\n[ZoroDad]\n;FontSize=30\nFontSize=16\n", withSizes(16, 16) },
    { "DoubleQuotedValues",
        "[SelectedFonts]\nnumfonts=\"1\"\nfntName0=\"DejaVu "
        "Serif\"\n[ZoroDad]\nFontSize=\"24\"\n",
        TZindleSettings { { u"DejaVu Serif"_s }, 24, 24, 0, 0, 0 } },
    { "SingleQuotedName", "[SelectedFonts]\nnumfonts=1\nfntName0='DejaVu Sans'\n",
        withNames({ u"DejaVu Sans"_s }) },
    { "OnlyOnePairOfQuotesGoes", "[SelectedFonts]\nnumfonts=1\nfntName0=\"\"A\"\"\n",
        withNames({ u"\"A\""_s }) },
    { "UnmatchedQuotesStay", "[SelectedFonts]\nnumfonts=2\nfntName0=\"A\nfntName1=\"B'\n",
        withNames({ u"\"A"_s, u"\"B'"_s }) },
    { "QuotesInsideStay", "[SelectedFonts]\nnumfonts=1\nfntName0=A \"B\" C\n",
        withNames({ u"A \"B\" C"_s }) },
    { "QuotedEmptyName", "[SelectedFonts]\nnumfonts=1\nfntName0=\"\"\n", withNames({ QString() }) },
    { "Windows1252Name", "[SelectedFonts]\nnumfonts=2\nfntName0=Caf\xE9 Sans\nfntName1=\x80uro\n",
        withNames({ u"Caf\u00E9 Sans"_s, u"\u20ACuro"_s }) },
    // Where the code page parts from Latin-1; 0x81, 0x8D, 0x8F, 0x90 and 0x9D
    // are unassigned and read as the C1 controls of the same number.
    { "Windows1252From80To9F",
        "[SelectedFonts]\nnumfonts=1\nfntName0=\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8A"
        "\x8B\x8C\x8D\x8E\x8F\x90\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\n",
        withNames({ u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160"
                    u"\u2039\u0152\u008D\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022"
                    u"\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178"_s }) },
    { "Windows1252AboveA0IsLatin1", "[SelectedFonts]\nnumfonts=1\nfntName0=\xA0\xC6\xDF\xFF\n",
        withNames({ u"\u00A0\u00C6\u00DF\u00FF"_s }) },
};

// GoogleTest accepts only unique name suffixes of ASCII letters, digits and underscores, which
// kRowName has to supply.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest, testing::ValuesIn(kReadCases), zindle::test::kRowName);

TEST(ReadSettingsMissingFile, GivesFirstStartState)
{
    TSettingsFolder folder;
    // The numbers are spelled out, so this test pins the defaults themselves; a comparison with
    // TZindleSettings {} would follow a change of them.
    EXPECT_EQ(readSettings(folder.path()), (TZindleSettings { {}, 10, 10, 0, 0, 0 }));
}

TEST(ReadSettingsMissingFile, FolderInsteadOfFileGivesDefaults)
{
    TSettingsFolder folder;
    // The folder is made at the settings path itself, so something exists there that has no text
    // to read.
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    EXPECT_EQ(readSettings(folder.path()), TZindleSettings {});
}

// Only a regular file is read: a named pipe would block the reader before
// any window shows, and a device such as /dev/zero never ends.
TEST(ReadSettingsNoRegularFile, NamedPipeGivesDefaultsWithoutBlocking)
{
    TSettingsFolder folder;
    // Nobody writes to the pipe, so a reader that opened it in the usual blocking way would wait
    // for ever and the test would hang, not fail. encodeName gives the path in the bytes the
    // system call needs.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.path()).constData(), 0600), 0);
    EXPECT_EQ(readSettings(folder.path()), TZindleSettings {});
}

TEST(ReadSettingsNoRegularFile, LinkToADeviceGivesDefaults)
{
    TSettingsFolder folder;
    // The reader has to judge the target, since the link's own path does not tell that it leads to
    // a device.
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, folder.path()));
    EXPECT_EQ(readSettings(folder.path()), TZindleSettings {});
}

TEST(ReadSettingsNoRegularFile, LinkToARegularFileIsRead)
{
    TSettingsFolder folder;
    const QString target = folder.path("target.ini");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ZoroDad]\nFontSize=33\n");
    // QFile buffers what is written; closing passes it on before readSettings opens the file
    // through the link.
    file.close();
    // The target comes first and the link's own path second. Together with the device test this
    // shows that the kind of target decides, not the link.
    ASSERT_TRUE(QFile::link(target, folder.path()));
    EXPECT_EQ(readSettings(folder.path()).fontSize, 33);
}

} // namespace

} // namespace zindle

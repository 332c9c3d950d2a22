// Damaged settings files: reading never fails, never hangs and gives the
// defaults for whatever it cannot make sense of.
#include "rownames.h"
#include "settingsfolder.h"
#include "settingskeys.h"
#include "tinifile.h"
#include "zindlesettings.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

using zindle::kMaxFontNameLength;

namespace {

using zindle::test::PrintTo;

// Feeds readSettings files that are random, oversized, cut short or wrongly encoded, and checks
// that valid parts are still read while the rest gives the defaults: no font names and size 10.
// The tests store their bytes with folder.write and hand its result to readSettings. The limits
// tested are the length of a name, the size of the file and the number of names.
class DamagedFileTest : public testing::Test
{
protected:
    TSettingsFolder folder;
};

TEST_F(DamagedFileTest, RandomBytes)
{
    // mt19937 gives the same numbers for a seed on every platform, so the round named in a failure
    // can be repeated. Sizes can run from 0 to 4095 bytes.
    std::mt19937 random(20261215);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(static_cast<int>(random() % 4096), '\0');
        for (char &b : bytes)
            b = static_cast<char>(random());
        const TZindleSettings settings = readSettings(folder.write(bytes));
        EXPECT_TRUE(settings.fontNames.isEmpty()) << "round " << round;
        EXPECT_EQ(settings.fontSize, 10) << "round " << round;
    }
}

TEST_F(DamagedFileTest, RandomBytesBetweenValidLines)
{
    std::mt19937 random(7);
    QByteArray noise(2000, '\0');
    for (char &b : noise)
        b = static_cast<char>(random());
    // A NUL ends the text as SimpleIni reads it; the noise stays within lines.
    noise.replace('\0', ' ').replace('\n', ' ').replace('\r', ' ').replace('[', ' ').replace(
        '=', ' ');
    // With [ and = blanked as well, the noise can open no section and set no key, so the lines
    // after it still belong to the section above.
    const TZindleSettings settings = readSettings(folder.write("[SelectedFonts]\nnumfonts=1\n"
        + noise + "\nfntName0=Arial\n[ZoroDad]\n" + noise + "\nFontSize=20\n"));
    EXPECT_EQ(settings.fontNames, QStringList { u"Arial"_s });
    EXPECT_EQ(settings.fontSize, 20);
}

TEST_F(DamagedFileTest, HugeNumFontsReadsOnlyStoredNames)
{
    const TZindleSettings settings = readSettings(folder.write(
        "[SelectedFonts]\nnumfonts=2000000000\nfntName0=Arial\nfntName2=Courier New\n"));
    // The highest stored index is 2, so three names are read and not two billion; index 1 has no
    // key and reads as empty.
    EXPECT_EQ(settings.fontNames, (QStringList { u"Arial"_s, QString(), u"Courier New"_s }));
}

// The largest index must not overflow the count of stored names: numfonts
// still decides how many are read.
TEST_F(DamagedFileTest, LargestIndexCountsAsStored)
{
    const TZindleSettings settings = readSettings(
        folder.write("[SelectedFonts]\nnumfonts=3\nfntName0=Arial\nfntName2147483647=Z\n"));
    EXPECT_EQ(settings.fontNames, (QStringList { u"Arial"_s, QString(), QString() }));
}

TEST_F(DamagedFileTest, HugeNumFontsAndHugeIndexStayBounded)
{
    const TZindleSettings settings = readSettings(
        folder.write("[SelectedFonts]\nnumfonts=0x7FFFFFFF\nfntName2147483646=Arial\n"));
    // The count and the highest index plus one are both 2147483647, so neither limits the other
    // and a fixed bound of 65536 names applies.
    EXPECT_EQ(settings.fontNames.size(), 65536);
    EXPECT_TRUE(settings.fontNames.first().isEmpty());
}

TEST_F(DamagedFileTest, VeryLongLinesWithinTheFileBound)
{
    const QByteArray junk(1024 * 1024, 'j');
    const QByteArray tooLong(kMaxFontNameLength + 1, 'x');
    const TZindleSettings settings
        = readSettings(folder.write(junk + "\n[SelectedFonts]\nnumfonts=1\nfntName0=" + tooLong
            + "\n[ZoroDad]\nFontSize=" + junk + "\n"));
    // A name longer than a font family's can be reads as the empty name.
    EXPECT_EQ(settings.fontNames, QStringList { QString() });
    EXPECT_EQ(settings.fontSize, 10);
}

struct NameLengthRow
{
    const char *name;
    QByteArray value;
    QString expected;
};

class NameLengthTest : public testing::TestWithParam<NameLengthRow>
{
protected:
    TSettingsFolder folder;
};

TEST_P(NameLengthTest, NameLongerThanAFamilyNameReadsAsEmpty)
{
    // The second name shows that a refused one keeps its place as an empty string and does not end
    // the list.
    const TZindleSettings settings = readSettings(folder.write(
        "[SelectedFonts]\nnumfonts=2\nfntName0=" + GetParam().value + "\nfntName1=DejaVu Sans\n"));
    EXPECT_EQ(settings.fontNames, (QStringList { GetParam().expected, u"DejaVu Sans"_s }));
}

// The last row has 10000 + 20000 = 30000 characters in 10000 + 40000 = 50000 bytes of UTF-8 and
// must come back whole.
INSTANTIATE_TEST_SUITE_P(Names, NameLengthTest,
    testing::Values(NameLengthRow { "LongestFamilyName", QByteArray(kMaxFontNameLength, 'n'),
                        QString(kMaxFontNameLength, u'n') },
        NameLengthRow { "OneCharacterTooLong", QByteArray(kMaxFontNameLength + 1, 'n'), {} },
        // 0xFF is no UTF-8: the file reads as Windows-1252, one character a byte.
        NameLengthRow { "HalfAMegabyteOfFF", QByteArray(512 * 1024, '\xFF'), {} },
        NameLengthRow { "MultiByteCharactersCountAsCharacters",
            QByteArray(10000, 'a') + QString(20000, u'\u00E9').toUtf8(),
            QString(10000, u'a') + QString(20000, u'\u00E9') }),
    zindle::test::kRowName);

TEST_F(DamagedFileTest, FileBeyondTheSizeBoundReadsAsDamaged)
{
    const QByteArray valid
        = "[SelectedFonts]\nnumfonts=1\nfntName0=Arial\n[ZoroDad]\nFontSize=20\n";
    // Blanks bring the file to exactly kMaxFileBytes, which is still read. One byte more gives the
    // defaults for everything, even for the valid lines at its start.
    const QByteArray padding(TIniFile::kMaxFileBytes - valid.size(), ' ');
    EXPECT_EQ(readSettings(folder.write(valid + padding)).fontSize, 20);
    EXPECT_EQ(readSettings(folder.write(valid + padding + ' ')), TZindleSettings {});
}

TEST_F(DamagedFileTest, NulBytesAndUnclosedSection)
{
    // The length is given because a QByteArray made from the bare literal would end at the NUL. 48
    // bytes reach to the 3, without the last line end.
    const TZindleSettings settings = readSettings(
        folder.write(QByteArray("[ZoroDad\nFontSize=\0 20\n[SelectedFonts\nnumfonts=3\n", 48)));
    EXPECT_EQ(settings, TZindleSettings {});
}

TEST_F(DamagedFileTest, InvalidUtf8NameReadsWithoutFailing)
{
    const TZindleSettings settings
        = readSettings(folder.write("[SelectedFonts]\nnumfonts=1\nfntName0=\xFF\xFE\x80\n"));
    EXPECT_EQ(settings.fontNames.size(), 1);
}

} // namespace

} // namespace zindle

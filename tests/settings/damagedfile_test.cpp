// Damaged settings files: reading never fails, never hangs and gives the
// defaults for whatever it cannot make sense of.
#include "settingsfolder.h"
#include "zindlesettings.h"

#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;

namespace {

class DamagedFileTest : public testing::Test
{
protected:
    TSettingsFolder folder;
};

TEST_F(DamagedFileTest, RandomBytes)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes(static_cast<int>(random() % 4096), '\0');
        for (char &b : bytes)
            b = static_cast<char>(random());
        const TZindleSettings settings = ReadSettings(folder.write(bytes));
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
    const TZindleSettings settings = ReadSettings(folder.write("[SelectedFonts]\nnumfonts=1\n"
        + noise + "\nfntName0=Arial\n[ZoroDad]\n" + noise + "\nFontSize=20\n"));
    EXPECT_EQ(settings.fontNames, QStringList { u"Arial"_s });
    EXPECT_EQ(settings.fontSize, 20);
}

TEST_F(DamagedFileTest, HugeNumFontsReadsOnlyStoredNames)
{
    const TZindleSettings settings = ReadSettings(folder.write(
        "[SelectedFonts]\nnumfonts=2000000000\nfntName0=Arial\nfntName2=Courier New\n"));
    EXPECT_EQ(settings.fontNames, (QStringList { u"Arial"_s, QString(), u"Courier New"_s }));
}

TEST_F(DamagedFileTest, HugeNumFontsAndHugeIndexStayBounded)
{
    const TZindleSettings settings = ReadSettings(
        folder.write("[SelectedFonts]\nnumfonts=0x7FFFFFFF\nfntName2147483646=Arial\n"));
    EXPECT_EQ(settings.fontNames.size(), 65536);
    EXPECT_TRUE(settings.fontNames.first().isEmpty());
}

TEST_F(DamagedFileTest, VeryLongLines)
{
    const QByteArray longName(4 * 1024 * 1024, 'x');
    const QByteArray junk(4 * 1024 * 1024, 'j');
    const TZindleSettings settings
        = ReadSettings(folder.write(junk + "\n[SelectedFonts]\nnumfonts=1\nfntName0=" + longName
            + "\n[ZoroDad]\nFontSize=" + junk + "\n"));
    ASSERT_EQ(settings.fontNames.size(), 1);
    EXPECT_EQ(settings.fontNames.first().size(), longName.size());
    EXPECT_EQ(settings.fontSize, 10);
}

TEST_F(DamagedFileTest, NulBytesAndUnclosedSection)
{
    const TZindleSettings settings = ReadSettings(
        folder.write(QByteArray("[ZoroDad\nFontSize=\0 20\n[SelectedFonts\nnumfonts=3\n", 48)));
    EXPECT_EQ(settings, TZindleSettings {});
}

TEST_F(DamagedFileTest, InvalidUtf8NameReadsWithoutFailing)
{
    const TZindleSettings settings
        = ReadSettings(folder.write("[SelectedFonts]\nnumfonts=1\nfntName0=\xFF\xFE\x80\n"));
    EXPECT_EQ(settings.fontNames.size(), 1);
}

} // namespace

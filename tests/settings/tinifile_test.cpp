// The INI file object itself: the order of first writing, rewrites of a key,
// case-insensitive names and values that would break a line.
#include "settingsfolder.h"
#include "tinifile.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

namespace {

// Drives TIniFile through its calls and checks both its text in memory and the file on disk. Each
// test has its own temporary folder; those that need an old file write it before constructing the
// object, which then sees its values.
class IniFileTest : public testing::Test
{
protected:
    TSettingsFolder folder;
};

TEST_F(IniFileTest, KeepsOrderOfFirstWriting)
{
    TIniFile file(folder.path());
    file.WriteInteger(u"B"_s, u"z"_s, 1);
    file.WriteInteger(u"A"_s, u"y"_s, 2);
    file.WriteInteger(u"B"_s, u"x"_s, 3);
    // Names match without regard to case, so this replaces z=1 in its old place and keeps the
    // first spelling, [B].
    file.WriteInteger(u"b"_s, u"z"_s, 4);
    EXPECT_EQ(file.toText(), "[B]\nz=4\nx=3\n[A]\ny=2\n");
    EXPECT_EQ(file.ReadSection(u"b"_s), (QStringList { u"z"_s, u"x"_s }));
}

TEST_F(IniFileTest, NothingOnDiskUntilUpdate)
{
    TIniFile file(folder.path());
    file.WriteString(u"S"_s, u"k"_s, u"v"_s);
    EXPECT_FALSE(QFile::exists(folder.path()));
    file.UpdateFile();
    EXPECT_EQ(folder.read(), "[S]\nk=v\n");
    // A second object has to get the value from disk, which shows that UpdateFile stored it.
    EXPECT_EQ(TIniFile(folder.path()).ReadString(u"s"_s, u"K"_s, u"none"_s), u"v"_s);
}

TEST_F(IniFileTest, ClearStartsFromNothing)
{
    folder.write("[Old]\nkey=1\n");
    TIniFile file(folder.path());
    EXPECT_EQ(file.ReadInteger(u"old"_s, u"KEY"_s, 0), 1);
    file.Clear();
    // After Clear the old key is gone from memory, so the default 5 comes back instead of 1.
    EXPECT_EQ(file.ReadInteger(u"Old"_s, u"key"_s, 5), 5);
    file.WriteInteger(u"New"_s, u"n"_s, -7);
    file.UpdateFile();
    EXPECT_EQ(folder.read(), "[New]\nn=-7\n");
}

TEST_F(IniFileTest, LineBreakInValueStaysOnItsLine)
{
    TIniFile file(folder.path());
    file.WriteString(u"S"_s, u"k"_s, u"a\nb\r\nc"_s);
    file.WriteString(u"S"_s, u"after"_s, u"x"_s);
    // Each line-break character becomes one blank, so \r\n leaves two between b and c.
    EXPECT_EQ(file.toText(), "[S]\nk=a b  c\nafter=x\n");
}

TEST_F(IniFileTest, MissingAndNonNumbersGiveDefaults)
{
    folder.write("[S]\nword=ten\nempty=\nhex=$1F\n");
    const TIniFile file(folder.path());
    EXPECT_EQ(file.ReadInteger(u"S"_s, u"word"_s, 3), 3);
    EXPECT_EQ(file.ReadInteger(u"S"_s, u"empty"_s, 3), 3);
    EXPECT_EQ(file.ReadInteger(u"S"_s, u"gone"_s, 3), 3);
    // The key exists in S but not in T, so the default is returned.
    EXPECT_EQ(file.ReadInteger(u"T"_s, u"hex"_s, 3), 3);
    // A dollar sign marks hexadecimal: 1F is 16 + 15 = 31.
    EXPECT_EQ(file.ReadInteger(u"S"_s, u"hex"_s, 3), 31);
    // A key with an empty value is present, so the text default is not used, though ReadInteger
    // above falls back to its own.
    EXPECT_EQ(file.ReadString(u"S"_s, u"empty"_s, u"d"_s), QString());
    EXPECT_EQ(file.ReadString(u"S"_s, u"gone"_s, u"d"_s), u"d"_s);
}

} // namespace

} // namespace zindle

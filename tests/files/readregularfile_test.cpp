// Reading a whole file whose name the user controls: what each kind of name
// gives, on real files, links, a named pipe and a device.
#include "readregularfile.h"
#include "rownames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/stat.h>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

constexpr qint64 kMaxBytes = 8;

// Makes what the name stands for in the folder; false when it could not.
using TMakeName = std::function<bool(const QString &name, const QTemporaryDir &folder)>;

bool writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

TMakeName fileHolding(const QByteArray &content)
{
    return
        [content](const QString &name, const QTemporaryDir &) { return writeFile(name, content); };
}

struct ReadRegularFileRow
{
    const char *name;
    TMakeName make;
    std::optional<QByteArray> content;
};

class ReadRegularFileTest : public testing::TestWithParam<ReadRegularFileRow>
{
};

TEST_P(ReadRegularFileTest, ReadsOnlyARegularFileWithinTheBound)
{
    const QTemporaryDir folder;
    const QString name = folder.filePath(u"file"_s);
    ASSERT_TRUE(GetParam().make(name, folder));
    EXPECT_EQ(readRegularFile(name, kMaxBytes), GetParam().content);
}

const ReadRegularFileRow kRows[] = {
    { "RegularFile", fileHolding("abc"), QByteArray("abc") },
    { "EmptyFile", fileHolding({}), QByteArray() },
    { "AsLargeAsTheBound", fileHolding("12345678"), QByteArray("12345678") },
    { "OneByteBeyondTheBound", fileHolding("123456789"), std::nullopt },
    { "Missing", [](const QString &, const QTemporaryDir &) { return true; }, std::nullopt },
    { "Folder", [](const QString &name, const QTemporaryDir &) { return QDir().mkpath(name); },
        std::nullopt },
    // A named pipe without a writer would hold a blocking open() for ever.
    { "NamedPipe",
        [](const QString &name, const QTemporaryDir &) {
            return mkfifo(QFile::encodeName(name).constData(), 0600) == 0;
        },
        std::nullopt },
    { "LinkToADevice",
        [](const QString &name, const QTemporaryDir &) {
            return QFile::link(u"/dev/zero"_s, name);
        },
        std::nullopt },
    { "LinkToARegularFile",
        [](const QString &name, const QTemporaryDir &folder) {
            const QString target = folder.filePath(u"target"_s);
            return writeFile(target, "linked") && QFile::link(target, name);
        },
        QByteArray("linked") },
};

INSTANTIATE_TEST_SUITE_P(
    Names, ReadRegularFileTest, testing::ValuesIn(kRows), zindle::test::kRowName);

} // namespace

} // namespace zindle

// A text file the user hands over, read as the settings file is: each row a
// real file and the text it gives, or why it is refused.
#include "rownames.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Gives readTextFile one path per row and checks either the decoded text or the exact error
// message. Each row's make function prepares the file and returns the path to read, which lets a
// row hand over a device or a folder instead of the file it was offered. An empty refusal means
// that the read must succeed; otherwise ETextFileError must be thrown.
struct TextFileRow
{
    const char *name;
    // Makes the file at the path given and returns the path to read.
    std::function<QString(const QString &path)> make;
    QString text; // what is read, when not refused
    QString refusal; // the message's end, when refused
};

std::function<QString(const QString &)> fileHolding(QByteArray bytes)
{
    // The bytes are captured by value because the returned function runs later, when the parameter
    // is gone.
    return [bytes](const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    };
}

class TextFileTest : public testing::TestWithParam<TextFileRow>
{
protected:
    QTemporaryDir folder;
};

TEST_P(TextFileTest, ReadsTextAndRefusesWhatIsNone)
{
    ASSERT_TRUE(folder.isValid());
    // make() may ignore the suggested path, so the path it returns is the one read and the one
    // expected in the message.
    const QString path = GetParam().make(folder.filePath(u"poem.txt"_s));
    if (GetParam().refusal.isEmpty()) {
        EXPECT_EQ(readTextFile(path), GetParam().text);
        return;
    }
    try {
        readTextFile(path);
        // Reached only when nothing was thrown; without it a file wrongly accepted would pass.
        ADD_FAILURE() << "read, not refused";
    } catch (const ETextFileError &error) {
        // The message starts with the path in quotes and native separators, so a row needs to list
        // only its ending.
        EXPECT_EQ(QString::fromStdString(error.what()),
            u"\"%1\" %2"_s.arg(QDir::toNativeSeparators(path), GetParam().refusal));
    }
}

// Arrays with zero bytes give their length, since a plain literal would end at the first zero.
// Some literals are split because a following a or b would be taken as part of the hex escape. The
// UTF-32 mark begins with the two bytes of the UTF-16 one, so the longer mark has to win. The size
// bound is inclusive: kMaxTextFileBytes are read, one more is refused.
INSTANTIATE_TEST_SUITE_P(Files, TextFileTest,
    testing::Values(
        TextFileRow { "Utf8", fileHolding("caf\xc3\xa9\r\n\t\xe2\x82\xac \xf0\x9f\x8e\x82"),
            u"caf\u00e9\r\n\t\u20ac \U0001F382"_s, {} },
        TextFileRow { "Utf8WithByteOrderMark", fileHolding("\xef\xbb\xbfok"), u"ok"_s, {} },
        TextFileRow { "Windows1252", fileHolding("caf\xe9 \x80 \x93quoted\x94"),
            u"caf\u00e9 \u20ac \u201cquoted\u201d"_s, {} },
        TextFileRow {
            "Utf16WithByteOrderMark", fileHolding(QByteArray("\xff\xfeh\0i\0", 6)), u"hi"_s, {} },
        TextFileRow { "Utf16LoneSurrogatesReadAsReplacementCharacters",
            fileHolding(QByteArray("\xff\xfe"
                                   "a\0\0\xd8"
                                   "b\0\0\xdc<\xd8\x82\xdf\0\xd8",
                16)),
            u"a\uFFFDb\uFFFD\U0001F382\uFFFD"_s, {} },
        TextFileRow { "Utf16BigEndianLoneLowSurrogate",
            fileHolding(QByteArray("\xfe\xff\0"
                                   "a\xdc\0",
                6)),
            u"a\uFFFD"_s, {} },
        TextFileRow { "Utf32LoneSurrogate",
            fileHolding(QByteArray("\xff\xfe\0\0"
                                   "a\0\0\0\0\xd8\0\0"
                                   "b\0\0\0",
                16)),
            u"a\uFFFDb"_s, {} },
        TextFileRow { "Empty", fileHolding({}), QString(), {} },
        TextFileRow { "Picture", fileHolding(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), {},
            u"is not a text file"_s },
        TextFileRow { "UnusedWindows1252Byte", fileHolding("a\x81z"), {}, u"is not a text file"_s },
        TextFileRow { "AtTheBound", fileHolding(QByteArray(kMaxTextFileBytes, 'a')),
            QString(kMaxTextFileBytes, u'a'), {} },
        TextFileRow { "PastTheBound", fileHolding(QByteArray(kMaxTextFileBytes + 1, 'a')), {},
            u"is larger than 4 MiB"_s },
        // A named pipe nobody writes to would hold an open() for good.
        TextFileRow { "NamedPipe",
            [](const QString &path) {
                // The owner may read and write the pipe, so permissions are not what gets it
                // refused.
                if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                    ADD_FAILURE() << "mkfifo failed";
                return path;
            },
            {}, u"is not a text file"_s },
        TextFileRow {
            "Device", [](const QString &) { return u"/dev/zero"_s; }, {}, u"is not a text file"_s },
        TextFileRow { "Folder", [](const QString &path) { return QFileInfo(path).path(); }, {},
            u"is not a text file"_s },
        TextFileRow {
            "Missing", [](const QString &path) { return path; }, {}, u"cannot be found"_s }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

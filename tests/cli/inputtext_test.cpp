// The input: UTF-8 or a clear refusal that says where it fails, and never
// more than its bound read.
#include "commanderrors.h"
#include "inputtext.h"
#include "rownames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// One input and its outcome, where valid decides how expected is used: compared in full with the
// decoded text, or searched for in the error message.
struct DecodeRow
{
    const char *name;
    QByteArray bytes;
    // The text, or for bytes that are no UTF-8 a piece of the message.
    const char16_t *expected;
    bool valid;
};

class DecodeTest : public testing::TestWithParam<DecodeRow>
{
};

// Both ways out check the valid flag, so bad bytes that are accepted fail just as good bytes that
// are refused. An exception of another type is not caught here and fails the test.
TEST_P(DecodeTest, GivesTheTextOrSaysWhereItFails)
{
    const DecodeRow &row = GetParam();
    const QString expected = QString::fromUtf16(row.expected);
    try {
        const QString text = zindle::decodedUtf8(row.bytes, u"\"in.txt\""_s);
        EXPECT_TRUE(row.valid) << "taken as " << text.toStdString();
        EXPECT_EQ(text, expected);
    } catch (const zindle::EFileError &error) {
        EXPECT_FALSE(row.valid) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(expected)) << error.message().toStdString();
    }
}

// Offsets count bytes from 0 and name the start of the faulty sequence: "ab" followed by an
// encoded surrogate fails at 2. A sequence cut off by the end of the input has its own message.
// The literal "a\x80" is kept apart from "b" because b is a hex digit and would be read as part of
// the escape.
INSTANTIATE_TEST_SUITE_P(InputText, DecodeTest,
    testing::Values(DecodeRow { "Empty", ""_ba, u"", true },
        DecodeRow { "AccentsAndEmoji", "caf\xc3\xa9 \xf0\x9f\x8e\x82"_ba, u"café 🎂", true },
        DecodeRow { "ByteOrderMarkDropped", "\xef\xbb\xbfHi"_ba, u"Hi", true },
        DecodeRow { "Latin1Byte", "f\xfcr"_ba, u"the byte at offset 1", false },
        DecodeRow { "StrayContinuationByte",
            "a\x80"
            "b"_ba,
            u"the byte at offset 1", false },
        DecodeRow { "OverlongSlash", "a\xc0\xaf"_ba, u"the byte at offset 1", false },
        DecodeRow { "EncodedSurrogate", "ab\xed\xa0\x80"_ba, u"the byte at offset 2", false },
        DecodeRow { "CutOffAtTheEnd", "caf\xc3"_ba, u"ends inside a character", false },
        DecodeRow { "BadByteAfterLongText", QByteArray(5000, 'x') + "\x80"_ba,
            u"the byte at offset 5000", false }),
    zindle::test::kRowName);

// ------------------------------------------------------------ the bound

struct BoundRow
{
    const char *name;
    // The input: a file of this many bytes in the test's folder, or, when
    // source is set, that file.
    qint64 bytes;
    // The device rows need this: such a file has no end, so the reader must stop by itself once
    // the bound is passed.
    const char *source;
    bool accepted;
};

class InputBoundTest : public testing::TestWithParam<BoundRow>
{
protected:
    QTemporaryDir folder;
};

// The refusal message expected below spells out 16, so the two must change together.
constexpr qint64 kBound = 16;

TEST_P(InputBoundTest, TakesUpToTheBoundAndRefusesMore)
{
    const BoundRow &row = GetParam();
    // A null source gives an empty string, which selects the generated file.
    QString input = QString::fromUtf8(row.source);
    if (input.isEmpty()) {
        input = folder.filePath(u"in.txt"_s);
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Leaving this block closes the file, so all its bytes are written before readInputText
        // opens it.
        ASSERT_EQ(file.write(QByteArray(row.bytes, 'x')), row.bytes);
    }
    try {
        const QString text = zindle::readInputText(input, kBound);
        EXPECT_TRUE(row.accepted) << "taken, " << text.size() << " characters";
        // Each x is one byte and one character, so the byte count is also the expected length.
        EXPECT_EQ(text, QString(row.bytes, u'x'));
    } catch (const zindle::EFileError &error) {
        EXPECT_FALSE(row.accepted) << error.message().toStdString();
        // Checks the reason as well, so an error such as a file that cannot be opened does not
        // pass for a refusal by size.
        EXPECT_TRUE(error.message().contains(u"it is larger than 16 bytes"_s))
            << error.message().toStdString();
    }
}

// The bound itself is allowed: 16 bytes are taken and 17 are refused.
INSTANTIATE_TEST_SUITE_P(InputText, InputBoundTest,
    testing::Values(BoundRow { "AtTheBound", kBound, nullptr, true },
        BoundRow { "OneByteOver", kBound + 1, nullptr, false },
        BoundRow { "EndlessZeros", 0, "/dev/zero", false },
        BoundRow { "EndlessRandomBytes", 0, "/dev/urandom", false }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

// The version text read from ELF files: fixtures built with known versions,
// a file without version, and truncated or damaged copies made here.
#include "fileversion.h"
#include "rownames.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <elf.h>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Paths of prepared files go to GetFileVersionText, and the string it leaves in its output
// argument is compared with the expected version text. One table pairs intact fixtures with a part
// count and the expected text; single tests cover paths that hold no usable version. A second
// table holds functions that damage a fixture: findVersionNote locates the note in the intact
// bytes, a row edits them in memory, and the result is written to a temporary directory and read
// back through the same call. Wherever no version can be read, the expected result is an empty
// string.
QString fixture(const char *name)
{
    return QString::fromUtf8(ZINDLE_VERSION_FIXTURE_DIR) + u'/' + QString::fromUtf8(name);
}

// --- The text of a fixture's version for each part count ------------------

struct VersionRow
{
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    const char *fixture;
    quint16 partCount;
    const char16_t *expected;
};

class VersionText : public ::testing::TestWithParam<VersionRow>
{
};

TEST_P(VersionText, ReadsTheEmbeddedVersion)
{
    const VersionRow &row = GetParam();
    QString text;
    GetFileVersionText(fixture(row.fixture), row.partCount, text);
    EXPECT_EQ(text, QString::fromUtf16(row.expected));
}

// The first part is printed as it is and later parts are padded to at least two digits, so
// 2.10.3.1234 reads 2.10.03.1234. Part counts 1 to 4 cut the text from the right; 0 and counts
// above 4 give all four parts, tried up to 65535, the largest quint16.
const VersionRow kVersionRows[] = {
    { "v1_1_0_0_parts4", "fixture_1_1_0_0", 4, u"1.01.00.00" },
    { "v1_1_0_0_parts3", "fixture_1_1_0_0", 3, u"1.01.00" },
    { "v1_1_0_0_parts2", "fixture_1_1_0_0", 2, u"1.01" },
    { "v1_1_0_0_parts1", "fixture_1_1_0_0", 1, u"1" },
    { "v1_1_0_0_parts0", "fixture_1_1_0_0", 0, u"1.01.00.00" },
    { "v1_1_0_0_parts5", "fixture_1_1_0_0", 5, u"1.01.00.00" },
    { "v1_1_0_0_parts65535", "fixture_1_1_0_0", 65535, u"1.01.00.00" },
    { "v2_10_3_1234", "fixture_2_10_3_1234", 4, u"2.10.03.1234" },
    { "v0_5_0_0_firstPartNotPadded", "fixture_0_5_0_0", 4, u"0.05.00.00" },
    { "v1_123_0_0_threeDigitsKept", "fixture_1_123_0_0", 4, u"1.123.00.00" },
    { "v65535_everywhere_unsigned", "fixture_65535_65535_65535_65535", 4,
        u"65535.65535.65535.65535" },
    { "v12_7_0_9_parts2", "fixture_12_7_0_9", 2, u"12.07" },
};

INSTANTIATE_TEST_SUITE_P(Fixtures, VersionText, ::testing::ValuesIn(kVersionRows),
    [](const auto &info) { return std::string(info.param.name); });

// --- Files without a version ----------------------------------------------

TEST(VersionTextWithoutVersion, ElfWithoutNoteGivesEmptyText)
{
    // The output starts non-empty, so a call that returns early without clearing it fails the
    // test.
    QString text = u"left over"_s;
    GetFileVersionText(fixture("fixture_without_version"), 4, text);
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

TEST(VersionTextWithoutVersion, MissingFileGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString text = u"left over"_s;
    GetFileVersionText(dir.filePath(u"no-such-program"_s), 4, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(VersionTextWithoutVersion, EmptyNameGivesEmptyText)
{
    QString text = u"left over"_s;
    GetFileVersionText(QString(), 4, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(VersionTextWithoutVersion, DirectoryGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString text = u"left over"_s;
    GetFileVersionText(dir.path(), 4, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(VersionTextWithoutVersion, TextFileGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(u"notes.txt"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Zindle 1.1.0.0\n");
    file.close();
    QString text = u"left over"_s;
    GetFileVersionText(file.fileName(), 4, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST(VersionTextWithoutVersion, UnreadableFileGivesEmptyText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(u"locked"_s);
    ASSERT_TRUE(QFile::copy(fixture("fixture_1_1_0_0"), copy));
    // Only write permission is left, so the fixture's valid version is there but an ordinary user
    // cannot open the file to read it.
    ASSERT_TRUE(QFile::setPermissions(copy, QFileDevice::WriteOwner));
    // Trying to open the file is the check that counts: root passes the permission bits, would
    // read the version, and would fail the test for no fault of the reader.
    QFile probe(copy);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission (root)";
    QString text = u"left over"_s;
    GetFileVersionText(copy, 4, text);
    EXPECT_TRUE(text.isEmpty());
}

// A named pipe must neither hold the caller in open() nor be read.
TEST(VersionTextWithoutVersion, NamedPipeGivesEmptyTextAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(u"pipe"_s);
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would wait
    // forever and the test would hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QString text = u"left over"_s;
    GetFileVersionText(pipe, 4, text);
    EXPECT_TRUE(text.isEmpty());
}

// An output that held text is emptied even when the file has a version.
TEST(VersionTextOutput, HoldsOnlyTheVersionOnReturn)
{
    // With one part requested, 2.10.3.1234 gives just 2; appending to the old text or overwriting
    // only its start would show here.
    QString text = u"1.2.3.4 previous"_s;
    GetFileVersionText(fixture("fixture_2_10_3_1234"), 1, text);
    EXPECT_EQ(text, u"2"_s);
}

// --- Truncated and damaged copies of a fixture ----------------------------

QByteArray readAll(const QString &path)
{
    // A fixture that cannot be opened gives empty bytes, which findVersionNote turns into no
    // layout. The damage rows then skip, while DamagedFileControl fails, so a missing fixture does
    // not go unnoticed.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Copies byte by byte because a file offset need not be aligned for T. T must be trivially
// copyable, and the caller must ensure that offset plus sizeof(T) lies within the bytes.
template<typename T> T readAt(const QByteArray &bytes, qsizetype offset)
{
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

// Overwrites in place and never grows the array, so the whole value must fit. The non-const data()
// detaches first, leaving other QByteArrays that share the data unchanged.
template<typename T> void writeAt(QByteArray &bytes, qsizetype offset, const T &value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the version note's section header and the note itself lie in a
// fixture, found by walking the section table by hand.
struct NoteLayout
{
    // File offset of the section's entry in the section table; rows add offsetof(Elf64_Shdr, ...)
    // to reach a field.
    qsizetype sectionHeader = 0;
    // File offset of the note's first byte. Name size, descriptor size and type take four bytes
    // each at 0, 4 and 8; the name starts at 12, and its 7 bytes are padded to 8, so the
    // descriptor starts at 20.
    qsizetype note = 0;
};

// Meant for the intact fixture: section offsets are followed as the header gives them. The size
// test comes first so that the class byte is not indexed in a shorter array.
std::optional<NoteLayout> findVersionNote(const QByteArray &bytes)
{
    if (bytes.size() < qsizetype(sizeof(Elf64_Ehdr)) || bytes[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    const auto header = readAt<Elf64_Ehdr>(bytes, 0);
    for (int i = 0; i < header.e_shnum; ++i) {
        const qsizetype at = qsizetype(header.e_shoff) + i * qsizetype(header.e_shentsize);
        const auto section = readAt<Elf64_Shdr>(bytes, at);
        if (section.sh_type != SHT_NOTE)
            continue;
        const qsizetype note = qsizetype(section.sh_offset);
        // The seven bytes include the name's terminating zero, so a longer owner name that merely
        // begins with Zindle does not match. Only the first note of each section is looked at.
        if (bytes.mid(note + 12, 7) == QByteArrayLiteral("Zindle\0"))
            return NoteLayout { at, note };
    }
    return std::nullopt;
}

struct DamageRow
{
    const char *name;
    // Edits the bytes in place, using offsets taken before the damage.
    std::function<void(QByteArray &, const NoteLayout &)> damage;
};

class DamagedFile : public ::testing::TestWithParam<DamageRow>
{
};

TEST_P(DamagedFile, GivesEmptyText)
{
    QByteArray bytes = readAll(fixture("fixture_1_1_0_0"));
    const auto layout = findVersionNote(bytes);
    if (!layout)
        GTEST_SKIP() << "the fixture is no 64-bit ELF file with the note in a section";
    // The layout has to be found before this call, since a row may destroy the very headers that
    // lead to the note.
    GetParam().damage(bytes, *layout);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile copy(dir.filePath(u"damaged"_s));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    // A short write would be a truncation of its own and could make the test pass for the wrong
    // reason.
    ASSERT_EQ(copy.write(bytes), bytes.size());
    // Closing flushes QFile's buffer; the reader opens the file by name and would otherwise see
    // incomplete content.
    copy.close();

    QString text = u"left over"_s;
    GetFileVersionText(copy.fileName(), 4, text);
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

// The copy route itself keeps the version: what the damage rows see is the
// damage alone.
TEST(DamagedFileControl, UntouchedCopyKeepsTheVersion)
{
    const QByteArray bytes = readAll(fixture("fixture_1_1_0_0"));
    ASSERT_TRUE(findVersionNote(bytes)) << "the note is found where the damage rows look";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile copy(dir.filePath(u"copy"_s));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    ASSERT_EQ(copy.write(bytes), bytes.size());
    copy.close();
    QString text;
    GetFileVersionText(copy.fileName(), 4, text);
    EXPECT_EQ(text, u"1.01.00.00"_s);
}

void truncateTo(QByteArray &bytes, qsizetype size)
{
    bytes.truncate(size);
}

// Each row breaks one thing and leaves the rest valid. Cutting at note + 14 keeps the 12-byte note
// header and two bytes of the name. The huge note sizes would wrap in 32-bit sums: 20 + 0xFFFFFFF0
// becomes 4, which looks small enough to fit. The lower-case z shows that the owner is compared
// with regard to case.
const DamageRow kDamageRows[] = {
    { "truncatedToNothing", [](QByteArray &b, const NoteLayout &) { truncateTo(b, 0); } },
    { "truncatedInIdent", [](QByteArray &b, const NoteLayout &) { truncateTo(b, 6); } },
    { "truncatedInElfHeader", [](QByteArray &b, const NoteLayout &) { truncateTo(b, 40); } },
    { "truncatedAfterElfHeader",
        [](QByteArray &b, const NoteLayout &) { truncateTo(b, sizeof(Elf64_Ehdr)); } },
    { "truncatedInsideTheNote",
        [](QByteArray &b, const NoteLayout &l) { truncateTo(b, l.note + 14); } },
    { "truncatedInSectionTable",
        [](QByteArray &b, const NoteLayout &) { truncateTo(b, b.size() - 1); } },
    { "truncatedToHalf", [](QByteArray &b, const NoteLayout &) { truncateTo(b, b.size() / 2); } },
    { "badMagic", [](QByteArray &b, const NoteLayout &) { b[1] = 'X'; } },
    { "sectionTableBeyondFile",
        [](QByteArray &b, const NoteLayout &) {
            // Still positive as a signed 64-bit number, so a test for negative offsets alone would
            // not catch it.
            writeAt<Elf64_Off>(b, offsetof(Elf64_Ehdr, e_shoff), Elf64_Off(0x7FFFFFFF00));
        } },
    { "sectionCountBeyondFile",
        [](QByteArray &b, const NoteLayout &) {
            // 0xFEFF is 65279 entries; at 64 bytes each the table would need 4177856 bytes from a
            // start offset that is itself valid.
            writeAt<Elf64_Half>(b, offsetof(Elf64_Ehdr, e_shnum), Elf64_Half(0xFEFF));
        } },
    { "noteSectionOffsetBeyondFile",
        [](QByteArray &b, const NoteLayout &l) {
            // Computed from the actual size, so the offset lies past the end however large the
            // fixture is built.
            writeAt<Elf64_Off>(b, l.sectionHeader + qsizetype(offsetof(Elf64_Shdr, sh_offset)),
                Elf64_Off(b.size() + 4096));
        } },
    { "noteSectionSizeBeyondFile",
        [](QByteArray &b, const NoteLayout &l) {
            // The section's offset stays valid here; only offset and size taken together run past
            // the end.
            writeAt<Elf64_Xword>(b, l.sectionHeader + qsizetype(offsetof(Elf64_Shdr, sh_size)),
                Elf64_Xword(0x7FFFFFFFFFFF));
        } },
    { "noteSectionCutBeforeDescriptor",
        [](QByteArray &b, const NoteLayout &l) {
            // 20 is the 12-byte note header plus the padded 8-byte name, so the section ends
            // exactly where the descriptor should begin, although its bytes are still in the file.
            writeAt<Elf64_Xword>(
                b, l.sectionHeader + qsizetype(offsetof(Elf64_Shdr, sh_size)), Elf64_Xword(20));
        } },
    { "noteNameSizeHuge",
        [](QByteArray &b, const NoteLayout &l) { writeAt<quint32>(b, l.note, 0xFFFFFFF0u); } },
    { "noteDescriptorSizeHuge",
        [](QByteArray &b, const NoteLayout &l) { writeAt<quint32>(b, l.note + 4, 0xFFFFFFF0u); } },
    { "noteDescriptorTooShort",
        [](QByteArray &b, const NoteLayout &l) { writeAt<quint32>(b, l.note + 4, 4u); } },
    { "noteOfAnotherType",
        [](QByteArray &b, const NoteLayout &l) { writeAt<quint32>(b, l.note + 8, 2u); } },
    { "noteOfAnotherOwner", [](QByteArray &b, const NoteLayout &l) { b[l.note + 12] = 'z'; } },
};

INSTANTIATE_TEST_SUITE_P(Copies, DamagedFile, ::testing::ValuesIn(kDamageRows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace zindle

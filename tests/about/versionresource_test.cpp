// The file version read from Windows programs' VERSIONINFO resources:
// fixtures built with known versions, and files that carry none.
#include "fileversion.h"
#include "rownames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

QString fixture(const char *name)
{
    return QString::fromUtf8(ZINDLE_VERSION_FIXTURE_DIR) + u'/' + QString::fromUtf8(name)
        + u".exe"_s;
}

// The fixture is named without folder or extension, which fixture() adds. An empty version means
// that reading must yield nothing, rather than a version of zeros.
struct TResourceRow
{
    const char *name;
    const char *fixture;
    std::optional<TFileVersion> version;
};

class VersionResource : public ::testing::TestWithParam<TResourceRow>
{
};

TEST_P(VersionResource, GivesTheFixedFileVersion)
{
    const TResourceRow &row = GetParam();
    // Compares two optionals, so presence and all parts must agree.
    EXPECT_EQ(readFileVersion(fixture(row.fixture)), row.version);
}

// 65535 is the largest value of a 16-bit part; read as a signed number it would come out as -1.
const TResourceRow kResourceRows[] = {
    { "v1_1_0_0", "fixture_1_1_0_0", TFileVersion { 1, 1, 0, 0 } },
    { "v2_10_3_1234", "fixture_2_10_3_1234", TFileVersion { 2, 10, 3, 1234 } },
    { "v65535_everywhere_unsigned", "fixture_65535_65535_65535_65535",
        TFileVersion { 65535, 65535, 65535, 65535 } },
    { "ProgramWithoutResource", "fixture_without_version", std::nullopt },
};

INSTANTIATE_TEST_SUITE_P(Fixtures, VersionResource, ::testing::ValuesIn(kResourceRows),
    [](const auto &info) { return std::string(info.param.name); });

TEST(VersionResourceText, FourPartsWithTwoDigits)
{
    // Starts with other content to show that the result replaces it instead of being appended. In
    // the expected text the third part, 3, is padded to 03, while 1234 keeps all its digits.
    QString text = u"left over"_s;
    GetFileVersionText(fixture("fixture_2_10_3_1234"), 4, text);
    EXPECT_EQ(text, u"2.10.03.1234"_s);
}

// --- Names that are no program with a version -----------------------------

struct TNoVersionRow
{
    // A function rather than a finished path, because the temporary folder exists only once the
    // test runs. The lambdas in the table convert to this pointer type because they capture
    // nothing.
    const char *name;
    QString (*path)(const QTemporaryDir &dir);
};

class NoVersion : public ::testing::TestWithParam<TNoVersionRow>
{
};

TEST_P(NoVersion, GivesEmptyText)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Not empty at first, so a call that left the variable untouched would fail the test.
    QString text = u"left over"_s;
    GetFileVersionText(GetParam().path(dir), 4, text);
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
}

const TNoVersionRow kNoVersionRows[] = {
    { "MissingFile", [](const QTemporaryDir &dir) { return dir.filePath(u"no-such.exe"_s); } },
    { "Folder", [](const QTemporaryDir &dir) { return dir.path(); } },
    { "TextFile",
        [](const QTemporaryDir &dir) {
            // The file is closed when the lambda returns, so its content is on disk before the
            // version is read. It contains something that looks like a version, but as plain text
            // and not as a resource.
            QFile file(dir.filePath(u"notes.txt"_s));
            if (file.open(QIODevice::WriteOnly))
                file.write("Zindle 1.1.0.0\r\n");
            return file.fileName();
        } },
    { "EmptyName", [](const QTemporaryDir &) { return QString(); } },
};

INSTANTIATE_TEST_SUITE_P(Names, NoVersion, ::testing::ValuesIn(kNoVersionRows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace zindle

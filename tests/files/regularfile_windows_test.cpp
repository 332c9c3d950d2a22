// What reading a file whose name the user controls gives on Windows, on real
// files, a folder, a device and a named pipe.
#include "readregularfile.h"
#include "rownames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Runs readRegularFile() with a limit of 16 bytes on the name each table row supplies, and
// compares the bytes, or the lack of them, with the row's expectation. For each row the test body
// makes a new scratch folder and a new pipe server, lets the row's function derive a name from
// them, and then reads it. Both outlive the comparison, so whatever the row made is still there
// during the read.
constexpr qint64 kBound = 16;

// Without QIODevice::Text, "\r\n" reaches the disk unchanged. The destructor flushes and closes
// the file before the caller reads it.
bool writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A pipe server with one free instance: a client's CreateFileW would open it
// at once, so only the file type keeps it from being read.
class TPipeServer
{
public:
    TPipeServer()
        : FName(u"\\\\.\\pipe\\zindle-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces))
        , FHandle(CreateNamedPipeW(reinterpret_cast<LPCWSTR>(FName.utf16()), PIPE_ACCESS_OUTBOUND,
              PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 0, 0, nullptr))
    { }
    ~TPipeServer()
    {
        // CreateNamedPipeW reports failure with this value, not with null.
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }
    // A copy would close the same handle twice.
    TPipeServer(const TPipeServer &) = delete;
    TPipeServer &operator=(const TPipeServer &) = delete;
    bool isValid() const { return FHandle != INVALID_HANDLE_VALUE; }
    QString name() const { return FName; }

private:
    // Must stay declared before FHandle, whose initializer reads it.
    QString FName;
    HANDLE FHandle;
};

// A plain function pointer rules out captures, so a row gets the folder and the pipe as arguments.
struct TReadRow
{
    const char *name;
    // Makes what the name stands for; gives the name, or nothing on failure.
    std::optional<QString> (*make)(const QTemporaryDir &dir, TPipeServer &pipe);
    // std::nullopt means no content at all, which differs from an empty QByteArray.
    std::optional<QByteArray> expected;
};

class RegularFileOnWindows : public ::testing::TestWithParam<TReadRow>
{
};

TEST_P(RegularFileOnWindows, ReadsOnlyARegularFileWithinTheBound)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TPipeServer pipe;
    ASSERT_TRUE(pipe.isValid());
    const std::optional<QString> name = GetParam().make(dir, pipe);
    // Without this check, a fixture that failed could pass for a refusal in rows that expect
    // std::nullopt.
    ASSERT_TRUE(name) << "the fixture could not be made";
    EXPECT_EQ(readRegularFile(*name, kBound), GetParam().expected);
}

const TReadRow kRows[] = {
    { "FileWithinTheBound",
        [](const QTemporaryDir &dir, TPipeServer &) -> std::optional<QString> {
            const QString name = dir.filePath(u"ZoroDad.ini"_s);
            // 11 bytes, below the limit of 16.
            return writeFile(name, "[ZoroDad]\r\n") ? std::optional(name) : std::nullopt;
        },
        QByteArray("[ZoroDad]\r\n") },
    { "FileOfExactlyTheBound",
        [](const QTemporaryDir &dir, TPipeServer &) -> std::optional<QString> {
            const QString name = dir.filePath(u"full.ini"_s);
            // With the next row this fixes the limit as inclusive: 16 bytes are read, 17 are not.
            return writeFile(name, QByteArray(kBound, 'x')) ? std::optional(name) : std::nullopt;
        },
        QByteArray(kBound, 'x') },
    { "FileOverTheBound",
        [](const QTemporaryDir &dir, TPipeServer &) -> std::optional<QString> {
            const QString name = dir.filePath(u"large.ini"_s);
            return writeFile(name, QByteArray(kBound + 1, 'x')) ? std::optional(name)
                                                                : std::nullopt;
        },
        std::nullopt },
    { "MissingFile",
        [](const QTemporaryDir &dir, TPipeServer &) -> std::optional<QString> {
            // Nothing is created, yet a name is returned, so the fixture check passes and the read
            // itself is tested.
            return dir.filePath(u"missing.ini"_s);
        },
        std::nullopt },
    { "Folder",
        [](const QTemporaryDir &dir, TPipeServer &) -> std::optional<QString> {
            return dir.path();
        },
        std::nullopt },
    { "NulDevice",
        [](const QTemporaryDir &, TPipeServer &) -> std::optional<QString> { return u"NUL"_s; },
        std::nullopt },
    { "NamedPipe",
        [](const QTemporaryDir &, TPipeServer &pipe) -> std::optional<QString> {
            return pipe.name();
        },
        std::nullopt },
};

INSTANTIATE_TEST_SUITE_P(Names, RegularFileOnWindows, ::testing::ValuesIn(kRows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace zindle

// The real zindle-style, started as a child process without a display: the
// status and message of every bad input, with no output file left behind;
// reproducible output for a seed; the written files read back by other
// programs (poppler's pdffonts and pdftotext) and by Qt.
#include "fileversion.h"
#include "rownames.h"
#include "stylerun.h"
#include "tooloutput.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <sys/stat.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// Tests count on the line break in the middle: the converted text runs "Birthday" and "dear"
// together, which the PDF and SVG tests look for.
const QByteArray kText = "Happy Birthday\ndear Ada\n"_ba;

// Gives each test a fresh folder with its own input files, in which the program runs. Relative
// names such as out/a.rtf in the tables therefore land where path() looks for them.
class StyleProgramTest : public testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no test goes on with a missing
    // folder or program.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QFileInfo(styleProgram()).isExecutable()) << ZINDLE_STYLE_PROGRAM;
        // Output gets a folder apart from the inputs, so that outputFiles() lists what a run left
        // there and not the files written below.
        ASSERT_TRUE(QDir(folder.path()).mkpath(u"out"_s));
        ASSERT_TRUE(QDir(folder.path()).mkpath(u"a folder"_s));
        writeFile(path(u"in.txt"_s), kText);
        // Latin-1 "für": a byte that starts no UTF-8 character.
        writeFile(path(u"latin1.txt"_s), "f\xfcr"_ba);
        // The first byte of "é" without its second.
        writeFile(path(u"cut.txt"_s), "caf\xc3"_ba);
        // Names one font that is not installed, so a run with these settings gets as far as
        // looking the font up and fails there.
        writeFile(path(u"ZoroDad.ini"_s),
            "[SelectedFonts]\nnumfonts=1\nfntName0=No Such Family Anywhere\n[ZoroDad]\n"_ba);
    }

    // For relative names only: QTemporaryDir::filePath gives an empty string for an absolute one.
    // Inputs such as /dev/zero must not pass through here.
    QString path(const QString &name) const { return folder.filePath(name); }

    TStyleRun run(const QStringList &arguments, const QByteArray &input = {}) const
    {
        return runStyle(arguments, folder.path(), input);
    }

    // Hidden and system entries count too, so a temporary file with a leading dot or a dangling
    // link shows up as a leftover.
    QStringList outputFiles() const
    {
        return QDir(path(u"out"_s)).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // Its destructor deletes the folder with all it holds. GoogleTest builds a new fixture object
    // per test, so no file passes from one test to another.
    QTemporaryDir folder;
};

// ------------------------------------------------------------ bad inputs

struct BadInputRow
{
    // Ends up in the test's name by way of kRowName. GoogleTest demands that such names be unique
    // within a table and hold only letters, digits and underscores.
    const char *name;
    // What follows the program's name on the command line, as UTF-8. The pointers own nothing and
    // must point to string literals or other text that outlives the table.
    std::vector<const char *> arguments;
    // Copied up to its first zero byte, so a row cannot send a zero byte this way.
    const char *input; // standard input
    // In this table 2 stands for a wrong command line, unknown fonts included, and 1 for a file or
    // stream that cannot be read or written.
    int status;
    // A piece of the message on standard error.
    const char *says;
};

class BadInputTest : public StyleProgramTest, public testing::WithParamInterface<BadInputRow>
{
};

TEST_P(BadInputTest, GivesItsStatusAndMessageAndLeavesNoFile)
{
    const BadInputRow &row = GetParam();
    QStringList arguments;
    for (const char *argument : row.arguments)
        arguments.append(QString::fromUtf8(argument));

    // The row's text goes to standard input even when the row names an input file; it is then
    // simply empty.
    const TStyleRun result = run(arguments, QByteArray(row.input));

    EXPECT_EQ(result.status, row.status) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(row.says)) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
    // The folder must be empty, not just lack the named file, so a half-written temporary file
    // fails the test as well.
    EXPECT_EQ(outputFiles(), QStringList());
    // One row aims its output outside the test folder, where outputFiles() cannot see it. For the
    // other rows this holds trivially.
    EXPECT_FALSE(QFileInfo::exists(u"/sys/zindle-style.rtf"_s));
}

// Must be installed on the machine that runs the tests. Otherwise rows that expect another
// complaint would get the one about a missing font.
const char *const kSans = "DejaVu Sans";

// Each row is right but for one fault, so the message can only come from that fault. The sizes 4
// and 101 lie one step outside 5 to 100. "5--9" is read as 5, the dash of the range, and -9, hence
// the complaint about -9. In UnknownFont the installed font comes first, which shows that later -f
// options are checked too. In latin1.txt the "f" is at offset 0, so the bad byte is at offset 1.
INSTANTIATE_TEST_SUITE_P(StyleProgram, BadInputTest,
    testing::Values(BadInputRow { "UnknownOption",
                        { "-f", kSans, "--colour", "red", "-o", "out/a.rtf", "in.txt" }, "", 2,
                        "Unknown option 'colour'" },
        BadInputRow { "MissingOutput", { "-f", kSans, "in.txt" }, "", 2, "-o FILE" },
        BadInputRow { "OutputWithoutValue", { "-f", kSans, "in.txt", "-o" }, "", 2,
            "Missing value after '-o'" },
        BadInputRow { "TwoInputs", { "-f", kSans, "-o", "out/a.rtf", "in.txt", "in.txt" }, "", 2,
            "Only one INPUT" },
        BadInputRow {
            "UnknownExtension", { "-f", kSans, "-o", "out/a.txt", "in.txt" }, "", 2, "out/a.txt" },
        BadInputRow { "UnknownFont",
            { "-f", kSans, "-f", "No Such Family Anywhere", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "\"No Such Family Anywhere\" is not installed" },
        BadInputRow { "SettingsFontNotInstalled",
            { "--settings", "ZoroDad.ini", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "\"No Such Family Anywhere\" (named in ZoroDad.ini" },
        BadInputRow { "NoFontAtAll", { "-o", "out/a.rtf", "in.txt" }, "", 2, "No font" },
        BadInputRow { "SizeNoWholeNumber",
            { "-f", kSans, "--size", "12pt", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "--size: \"12pt\" is not a whole number" },
        BadInputRow { "SizeBelowSmallest",
            { "-f", kSans, "--size", "4", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "--size: 4 is outside 5 to 100" },
        BadInputRow { "SizeAboveLargest",
            { "-f", kSans, "--size", "101", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "--size: 101 is outside 5 to 100" },
        BadInputRow { "SizesNoRange", { "-f", kSans, "--sizes", "12", "-o", "out/a.rtf", "in.txt" },
            "", 2, "MIN-MAX" },
        BadInputRow { "SizesNegativeMax",
            { "-f", kSans, "--sizes", "5--9", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "--sizes: -9 is outside 5 to 100" },
        BadInputRow { "SizesMinAboveMax",
            { "-f", kSans, "--sizes", "30-12", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "the smallest size 30 is above the largest 12" },
        BadInputRow { "SizeAndSizes",
            { "-f", kSans, "--size", "9", "--sizes", "8-12", "-o", "out/a.rtf", "in.txt" }, "", 2,
            "exclude each other" },
        BadInputRow { "UnknownOrder",
            { "-f", kSans, "--order", "sideways", "-o", "out/a.rtf", "in.txt" }, "", 2, "--order" },
        BadInputRow { "UnknownCase",
            { "-f", kSans, "--case", "title", "-o", "out/a.rtf", "in.txt" }, "", 2, "--case" },
        BadInputRow { "NegativeSeed", { "-f", kSans, "--seed", "-1", "-o", "out/a.rtf", "in.txt" },
            "", 2, "--seed" },
        BadInputRow { "WidthZero", { "-f", kSans, "--width", "0", "-o", "out/a.pdf", "in.txt" }, "",
            2, "--width: 0 is outside" },
        BadInputRow { "MissingInput", { "-f", kSans, "-o", "out/a.rtf", "no such.txt" }, "", 1,
            "Cannot read \"no such.txt\"" },
        BadInputRow { "InputIsAFolder", { "-f", kSans, "-o", "out/a.rtf", "a folder" }, "", 1,
            "it is a folder" },
        BadInputRow { "InputNotUtf8", { "-f", kSans, "-o", "out/a.rtf", "latin1.txt" }, "", 1,
            "\"latin1.txt\" is not UTF-8 text: the byte at offset 1" },
        BadInputRow { "InputCutInsideACharacter", { "-f", kSans, "-o", "out/a.rtf", "cut.txt" }, "",
            1, "ends inside a character" },
        BadInputRow { "StandardInputNotUtf8", { "-f", kSans, "-o", "out/a.html", "-" }, "ab\xff", 1,
            "the standard input is not UTF-8 text" },
        BadInputRow { "MissingSettingsFile",
            { "--settings", "Nowhere.ini", "-o", "out/a.rtf", "in.txt" }, "", 1,
            "Nowhere.ini\": it does not exist" },
        BadInputRow { "OutputFolderMissing", { "-f", kSans, "-o", "out/gone/a.rtf", "in.txt" }, "",
            1, "out/gone/a.rtf" },
        // Not even root creates a file in /sys.
        BadInputRow { "OutputFolderNotWritable",
            { "-f", kSans, "-o", "/sys/zindle-style.rtf", "in.txt" }, "", 1,
            "/sys/zindle-style.rtf" }),
    zindle::test::kRowName);

// A failure keeps the file an earlier run wrote, byte for byte.
TEST_F(StyleProgramTest, FailureLeavesAnEarlierOutputAsItWas)
{
    const QString output = path(u"out/card.rtf"_s);
    writeFile(output, "earlier"_ba);
    // One failure comes from the command line, the other from reading the input, so the old file
    // must survive both an early and a later end of the run. It is not written anew between the
    // rounds.
    for (const QStringList &arguments : {
             QStringList { u"-f"_s, u"No Such Family Anywhere"_s, u"-o"_s, output, u"in.txt"_s },
             QStringList { u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, output, u"latin1.txt"_s },
         }) {
        const TStyleRun result = run(arguments);
        // Any failure will do here; the exact status of both faults is held by the table of bad
        // inputs.
        EXPECT_NE(result.status, 0) << arguments.join(u' ').toStdString();
        EXPECT_EQ(fileBytes(output), "earlier"_ba) << arguments.join(u' ').toStdString();
    }
}

// ------------------------------------------------------------ large inputs

constexpr qint64 kMaxInput = 4 * 1024 * 1024;

// With oneByteOver false the input is a device that never ends, and the test writes no file for
// it.
struct LargeInputRow
{
    const char *name;
    // INPUT; "-" reads the standard input.
    const char *input;
    // A file of kMaxInput + 1 bytes, or as many on the standard input.
    bool oneByteOver;
    // The address space the program may use, in bytes; none when 0.
    qint64 addressSpace;
};

class LargeInputTest : public StyleProgramTest, public testing::WithParamInterface<LargeInputRow>
{
};

// Only as much is read as it takes to know the input is too large, so an
// endless source ends the run at once, whatever memory the program has.
TEST_P(LargeInputTest, IsRefusedAndLeavesTheEarlierOutput)
{
    const LargeInputRow &row = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    // Only the row with a limit is skipped; the others run under the sanitizer as well.
    if (row.addressSpace > 0)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#endif
    const QString output = path(u"out/card.rtf"_s);
    writeFile(output, "earlier"_ba);
    // 4194304 + 1 = 4194305 bytes, the smallest input that must be refused. Plain ASCII, so its
    // size is the only thing wrong with it.
    const QByteArray tooMuch(kMaxInput + 1, 'x');
    // The row's own file is created only when it is a plain name; "-" gets the same bytes through
    // the pipe below.
    if (row.oneByteOver && qstrcmp(row.input, "-") != 0)
        writeFile(path(QString::fromUtf8(row.input)), tooMuch);
    // Stays empty for rows without a limit. Otherwise prlimit starts the program with its address
    // space capped, and the cap holds for the program alone, not for this test.
    QStringList wrapper;
    if (row.addressSpace > 0)
        wrapper = { u"prlimit"_s, u"--as=%1"_s.arg(row.addressSpace) };

    // Standard input carries the large text only for the "-" row; the others get an empty one.
    const TStyleRun result = runStyle(
        { u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, output, QString::fromUtf8(row.input) }, folder.path(),
        row.oneByteOver && qstrcmp(row.input, "-") == 0 ? tooMuch : QByteArray(), wrapper);

    EXPECT_EQ(result.status, 1) << result.err.toStdString();
    // The message must give the bound itself, 4 * 1024 * 1024 = 4194304, not the size of the
    // input, which for an endless source has no value.
    EXPECT_TRUE(result.err.contains("it is larger than 4 MiB (4194304 bytes)"))
        << result.err.toStdString();
    EXPECT_EQ(fileBytes(output), "earlier"_ba);
    // The earlier file and nothing beside it: a temporary output must be gone too.
    EXPECT_EQ(outputFiles(), QStringList { u"card.rtf"_s });
}

// Random bytes are hardly ever valid UTF-8, yet the size is what must be reported, so the size has
// to be judged before the encoding. The 4LL makes the last product 64 bits wide: 4294967296 does
// not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(StyleProgram, LargeInputTest,
    testing::Values(LargeInputRow { "EndlessZeros", "/dev/zero", false, 0 },
        LargeInputRow { "EndlessRandomBytes", "/dev/urandom", false, 0 },
        LargeInputRow { "FileOneByteOver", "big.txt", true, 0 },
        LargeInputRow { "PipeOneByteOver", "-", true, 0 },
        LargeInputRow {
            "EndlessZerosInFourGigabytes", "/dev/zero", false, 4LL * 1024 * 1024 * 1024 }),
    zindle::test::kRowName);

// A text within the bound in too little memory: the failed allocation ends
// the run with its message, not a crash, and the earlier file stays.
TEST_F(StyleProgramTest, RunningOutOfMemoryEndsWithAMessage)
{
#if defined(__SANITIZE_ADDRESS__)
    // Skips the test as a whole, since without the limit there is nothing to run out of.
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit leaves";
#endif
    const QString output = path(u"out/card.rtf"_s);
    writeFile(output, "earlier"_ba);
    // The phrase has 24 characters, so the division rounds down to 174762 copies, 4194288 bytes:
    // 16 below the bound. A longer text would be refused for its size and never reach the styling
    // that needs the memory.
    writeFile(path(u"long.txt"_s), "Happy Birthday dear Ada "_ba.repeated(kMaxInput / 24));
    // Enough to start, far too little for four million styled characters.
    const QStringList wrapper { u"prlimit"_s, u"--as=%1"_s.arg(150 * 1024 * 1024) };

    const TStyleRun result = runStyle(
        { u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, output, u"long.txt"_s }, folder.path(), {}, wrapper);

    // A normal exit with status 1, where an uncaught failure would end the process by a signal.
    EXPECT_EQ(result.status, 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains("zindle-style: Out of memory")) << result.err.toStdString();
    EXPECT_EQ(fileBytes(output), "earlier"_ba);
    EXPECT_EQ(outputFiles(), QStringList { u"card.rtf"_s });
}

// ------------------------------------------------------------ messages

struct LongTextRow
{
    const char *name;
    // The arguments; "<long>" stands for a text of 100,000 characters with
    // line breaks in it.
    std::vector<const char *> arguments;
    // The lines on standard error: the message, and the hint after a
    // usage error.
    int lines;
};

// Covers each place where text from the command line finds its way into a message: option names,
// option values and file names.
class LongTextTest : public StyleProgramTest, public testing::WithParamInterface<LongTextRow>
{
};

// The user's text shows in a message on the message's one line, shortened.
TEST_P(LongTextTest, ShowsInTheMessageOnOneShortLine)
{
    const LongTextRow &row = GetParam();
    // 11 characters 9000 times make 99,000, with 9000 line breaks. Linux takes at most 128 KiB in
    // one argument, so 12,000 repeats (132,000 bytes) would keep the program from starting at all.
    const QString longText = u"Sans\nSerif "_s.repeated(9000);
    QStringList arguments;
    // The marker may be a part of an argument, as in "--<long>" or "out/<long>"; arguments without
    // it pass unchanged.
    for (const char *argument : row.arguments)
        arguments.append(QString::fromUtf8(argument).replace(u"<long>"_s, longText));

    const TStyleRun result = run(arguments);

    // The table mixes usage errors with unreadable files, so only the failure as such is checked;
    // row.lines tells the two apart.
    EXPECT_NE(result.status, 0);
    // Splitting text that ends in a line break leaves an empty last piece: "a\nb\n" gives "a", "b"
    // and "". Taking that piece off proves the final line break and makes the count below the true
    // number of lines.
    QStringList lines = QString::fromUtf8(result.err).split(u'\n');
    ASSERT_EQ(lines.takeLast(), QString()) << "the message ends its line";
    // Qt itself may print warnings with this prefix, depending on the environment. They are not
    // the program's messages and would spoil the count.
    lines.removeIf([](const QString &line) { return line.startsWith(u"QStandardPaths:"_s); });
    // If a line break of the user's text got through unchanged, there would be more lines than the
    // row allows.
    EXPECT_EQ(lines.size(), row.lines) << result.err.left(1000).toStdString();
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 200) << line.left(1000).toStdString();
    // The ellipsis shows that the text was cut and not dropped. value(0) gives an empty string for
    // an empty list, so a run without a message fails here instead of crashing the test.
    EXPECT_TRUE(lines.value(0).contains(u"…"_s)) << lines.value(0).left(1000).toStdString();
}

// Usage errors print the message and a hint, two lines; a file that cannot be read gets the
// message alone.
INSTANTIATE_TEST_SUITE_P(StyleProgram, LongTextTest,
    testing::Values(LongTextRow { "FontName", { "-f", "<long>", "-o", "out/a.rtf", "in.txt" }, 2 },
        LongTextRow {
            "SizeValue", { "-f", kSans, "--size", "<long>", "-o", "out/a.rtf", "in.txt" }, 2 },
        LongTextRow {
            "OrderValue", { "-f", kSans, "--order", "<long>", "-o", "out/a.rtf", "in.txt" }, 2 },
        LongTextRow {
            "UnknownOption", { "-f", kSans, "--<long>", "-o", "out/a.rtf", "in.txt" }, 2 },
        LongTextRow { "OutputExtension", { "-f", kSans, "-o", "out/<long>", "in.txt" }, 2 },
        LongTextRow { "MissingInput", { "-f", kSans, "-o", "out/a.rtf", "<long>" }, 1 },
        LongTextRow {
            "MissingSettingsFile", { "--settings", "<long>", "-o", "out/a.rtf", "in.txt" }, 1 }),
    zindle::test::kRowName);

// ------------------------------------------------------------ the output

// -o replaces only a regular file: a link to a named pipe is refused at
// once, naming where it leads, and the pipe stays a pipe.
TEST_F(StyleProgramTest, OutputLinkToANamedPipeIsRefused)
{
    const QString pipe = path(u"pipe"_s);
    // Opening a pipe for writing waits until someone reads it, and nobody does here. A program
    // that opened its output before checking what it is would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    // QFile::link takes the target first and the new link second. The target is an absolute path,
    // the one the message must quote.
    ASSERT_TRUE(QFile::link(pipe, path(u"out/a.rtf"_s)));

    const TStyleRun result
        = run({ u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, u"out/a.rtf"_s, u"in.txt"_s });

    EXPECT_EQ(result.status, 1) << result.err.toStdString();
    EXPECT_TRUE(
        result.err.contains(u"it links to \"%1\", which is a named pipe"_s.arg(pipe).toUtf8()))
        << result.err.toStdString();
    // False for a pipe, true if the run had put a regular file in its place.
    EXPECT_EQ(QFileInfo(pipe).isFile(), false);
    // Replacing the link itself with the new file would also spare the pipe, so the link has to be
    // checked on its own.
    EXPECT_TRUE(QFileInfo(path(u"out/a.rtf"_s)).isSymLink());
}

// ------------------------------------------------------------ good runs

TEST_F(StyleProgramTest, RunsWithoutADisplayAndReadsStandardInput)
{
    // Standard input is read both when INPUT is "-" and when it is left out. The second round
    // writes over the first round's file.
    for (const QString &input : { u"-"_s, QString() }) {
        QStringList arguments { u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, u"out/a.html"_s };
        if (!input.isEmpty())
            arguments.append(input);
        // The capitals are there for the check of the default letter case below.
        const TStyleRun result = run(arguments, "From Standard Input"_ba);
        // Ends the test on a failure, since the second round would otherwise find the first
        // round's good file and pass on it.
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        const QByteArray html = fileBytes(path(u"out/a.html"_s));
        // Lower case by default.
        EXPECT_TRUE(html.contains(">from standard input<")) << html.toStdString();
        EXPECT_TRUE(html.contains("font-family:'DejaVu Sans'")) << html.toStdString();
    }
}

// Progress shows only to a person at a terminal: standard error that is a
// terminal (script(1) gives the program one) shows how far the writing has
// come and leaves no line behind; a pipe, as a script or a log reads it,
// gets nothing at all on success.
struct ProgressRow
{
    const char *name;
    bool terminal;
};

// Adds a way to run the program on a terminal, so the same arguments can be compared with a run on
// plain pipes.
class ProgressTest : public StyleProgramTest, public testing::WithParamInterface<ProgressRow>
{
protected:
    // Runs the program on a terminal of its own; what the terminal showed.
    TStyleRun runOnATerminal(const QStringList &arguments) const
    {
        QStringList command;
        // script hands the command to a shell as one string, so each argument is put in single
        // quotes, and a quote within it closes, escapes and reopens them: it's becomes 'it'\''s'.
        // The copy is needed because replace() changes the string it is called on.
        for (const QString &argument : QStringList { styleProgram() } + arguments)
            command << u"'"_s + QString(argument).replace(u"'"_s, u"'\\''"_s) + u"'"_s;
        QProcess script;
        script.setProcessEnvironment(environmentWithoutDisplay());
        script.setWorkingDirectory(folder.path());
        // -q drops script's own start and end lines, -e passes on the program's exit status, and
        // -c names the command. The typescript goes to /dev/null, as the output is read from
        // script itself.
        script.start(u"script"_s, { u"-qec"_s, command.join(u' '), u"/dev/null"_s });
        // Gives script the end of its input at once, so it has nothing to wait for there.
        script.closeWriteChannel();
        TStyleRun run;
        // After the kill a second wait lets the process really end before its QProcess is
        // destroyed. ADD_FAILURE does not return, so what was shown until then is still collected.
        if (!script.waitForFinished(60000)) {
            script.kill();
            script.waitForFinished();
            ADD_FAILURE() << "script did not end within a minute";
        }
        // A terminal has one stream, so the program's standard output and standard error both
        // arrive here. run.err holds only what script itself says.
        run.out = script.readAllStandardOutput();
        run.err = script.readAllStandardError();
        // A process that crashed or was killed has no exit code worth reading, so the status keeps
        // its initial value.
        if (script.exitStatus() == QProcess::NormalExit)
            run.status = script.exitCode();
        return run;
    }
};

TEST_P(ProgressTest, ShowsOnlyOnATerminalAndNothingElseOnSuccess)
{
    const ProgressRow &row = GetParam();
    const QStringList arguments { u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, u"out/a.png"_s, u"in.txt"_s };
    const TStyleRun result = row.terminal ? runOnATerminal(arguments) : run(arguments);

    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // A null image has width 0, so this also shows that the file can be decoded.
    EXPECT_TRUE(QImage(path(u"out/a.png"_s)).width() > 0);
    EXPECT_EQ(result.err, QByteArray());
    QString shown = QString::fromUtf8(result.out);
    if (row.terminal) {
        // The line shows the bare file name, without the folder given with -o.
        EXPECT_TRUE(shown.contains(u"Writing a.png 100%"_s)) << result.out.toStdString();
        // The progress line is erased at the end, and nothing else is said.
        EXPECT_TRUE(shown.endsWith(u"\r\x1b[K"_s)) << result.out.toStdString();
        // Takes out each redraw and each erasing of the line. "\rWriting a.png 100%" followed by
        // "\r" and the erase sequence leaves nothing, so whatever remains is output that does not
        // belong there.
        shown.remove(QRegularExpression(u"\r(Writing a\\.png \\d+%|\x1b\\[K)"_s));
    }
    // For the pipe nothing was removed, so here the raw output itself must be empty.
    EXPECT_EQ(shown, QString()) << result.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(StyleProgram, ProgressTest,
    testing::Values(ProgressRow { "Terminal", true }, ProgressRow { "Pipe", false }),
    zindle::test::kRowName);

struct TCaseOptionCase
{
    const char *name;
    const char *option;
    // UTF-16, so a letter beyond the Basic Multilingual Plane takes two units. The test turns the
    // text into UTF-8 for the program's standard input.
    const char16_t *input;
    const char16_t *expected;
};

class CaseOptionTest : public StyleProgramTest, public testing::WithParamInterface<TCaseOptionCase>
{
};

// --case converts every letter as the window does, accented and beyond the
// Basic Multilingual Plane alike.
TEST_P(CaseOptionTest, ConvertsEveryLetterOfTheText)
{
    const TCaseOptionCase &row = GetParam();
    const TStyleRun result = run({ u"-f"_s, u"DejaVu Sans"_s, u"--case"_s,
                                     QString::fromLatin1(row.option), u"-o"_s, u"out/a.html"_s },
        QString::fromUtf16(row.input).toUtf8());
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // The HTML may wrap the letters in separate styled elements and write some as entities.
    // Reading it as a document puts the plain text together again, so the comparison does not
    // depend on the markup.
    QTextDocument written;
    written.setHtml(QString::fromUtf8(fileBytes(path(u"out/a.html"_s))));
    EXPECT_EQ(written.toPlainText(), QString::fromUtf16(row.expected));
}

// U+10400 and U+10428 are the capital and small form of one letter. Each is a surrogate pair, so a
// conversion unit by unit would leave them unchanged. Mixed raises the first letter of a word and
// lowers the rest; "über-ALLES" becomes "Über-alles", so a hyphen starts no new word.
INSTANTIATE_TEST_SUITE_P(Cases, CaseOptionTest,
    testing::Values(TCaseOptionCase { "Upper", "upper", u"crème brûlée, Ärger über Øl",
                        u"CRÈME BRÛLÉE, ÄRGER ÜBER ØL" },
        TCaseOptionCase { "Lower", "lower", u"Ünïcödé ÆØÅ \U00010400", u"ünïcödé æøå \U00010428" },
        TCaseOptionCase {
            "Mixed", "mixed", u"ÉCOLE über-ALLES \U00010428", u"École Über-alles \U00010400" }),
    zindle::test::kRowName);

TEST_F(StyleProgramTest, SameSeedGivesTheSameBytesAndAnotherSeedOthers)
{
    for (const QString &extension : { u"rtf"_s, u"html"_s }) {
        // The seed is part of the file name, so "42" and "042" write two files although they are
        // the same number, 42. A reading of "042" as octal would give 34 and other bytes.
        auto styled = [&](const QString &seed) {
            const QString output = u"out/seed%1.%2"_s.arg(seed, extension);
            // Random order over three fonts and 33 sizes leaves so many outcomes that two seeds
            // giving the same file by chance is out of the question in practice.
            const TStyleRun result = run({ u"-f"_s, u"DejaVu Sans"_s, u"-f"_s, u"DejaVu Serif"_s,
                u"-f"_s, u"DejaVu Sans Mono"_s, u"--order"_s, u"random"_s, u"--sizes"_s, u"8-40"_s,
                u"--seed"_s, seed, u"-o"_s, output, u"in.txt"_s });
            // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda
            // returns the bytes.
            EXPECT_EQ(result.status, 0) << result.err.toStdString();
            return fileBytes(path(output));
        };
        const QByteArray first = styled(u"42"_s);
        // Without this, two runs that wrote nothing would count as equal.
        ASSERT_FALSE(first.isEmpty()) << extension.toStdString();
        // Both runs' files stay, so the second cannot read the first.
        EXPECT_EQ(styled(u"042"_s), first) << extension.toStdString();
        EXPECT_NE(styled(u"43"_s), first) << extension.toStdString();
    }
}

TEST_F(StyleProgramTest, PdfEmbedsTheChosenFacesAndGivesTheTextBack)
{
    const QString pdffonts = QStandardPaths::findExecutable(u"pdffonts"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // The tools are separate programs that a build machine may lack; the test is then skipped, not
    // failed.
    if (pdffonts.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const TStyleRun result = run({ u"-f"_s, u"DejaVu Serif"_s, u"-f"_s, u"DejaVu Sans Mono"_s,
        u"--case"_s, u"upper"_s, u"-o"_s, u"out/card.pdf"_s, u"in.txt"_s });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();

    const std::optional<QByteArray> listed
        = zindle::test::toolOutput(pdffonts, { path(u"out/card.pdf"_s) });
    ASSERT_TRUE(listed) << "pdffonts refused the file";
    const QStringList lines = QString::fromUtf8(*listed).split(u'\n');
    // The fonts' PostScript names, which have no spaces and so stay in one column of the listing.
    for (const QString &face : { u"DejaVuSerif"_s, u"DejaVuSansMono"_s }) {
        bool embedded = false;
        for (const QString &line : lines) {
            // Columns are counted from the end because the type may hold a space: in "CID TrueType
            // Identity-H yes yes yes 12 0" the fifth from the end is the first "yes". The name is
            // matched by its end, since an embedded subset carries a prefix of six letters and a
            // plus sign. At least six columns are needed for the name and those five.
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            // name type... emb sub uni object ID: "emb" is the fifth from the end.
            if (columns.size() >= 6 && columns.front().endsWith(face)
                && columns.at(columns.size() - 5) == u"yes"_s)
                embedded = true;
        }
        EXPECT_TRUE(embedded) << face.toStdString() << " not embedded:\n"
                              << lines.join(u'\n').toStdString();
    }

    // The "-" makes pdftotext write to its standard output. simplified() then removes the page's
    // form feed and turns line breaks made by the layout into single spaces.
    const std::optional<QByteArray> text
        = zindle::test::toolOutput(pdftotext, { path(u"out/card.pdf"_s), u"-"_s });
    ASSERT_TRUE(text) << "pdftotext refused the file";
    // The lines joined as Update joins them, the case converted.
    EXPECT_EQ(QString::fromUtf8(*text).simplified(), u"HAPPY BIRTHDAYDEAR ADA"_s);
}

TEST_F(StyleProgramTest, PngFollowsTheWidthAndSvgKeepsTheText)
{
    TStyleRun result = run({ u"-f"_s, u"DejaVu Sans"_s, u"--width"_s, u"300"_s, u"-o"_s,
        u"out/card.png"_s, u"in.txt"_s });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QImage image(path(u"out/card.png"_s));
    ASSERT_FALSE(image.isNull());
    // Twice the screen's density.
    EXPECT_EQ(image.width(), 600);

    // As it is, not the default lower case, so the capitals of the input can be found again below.
    result = run({ u"-f"_s, u"DejaVu Sans"_s, u"--case"_s, u"asis"_s, u"-o"_s, u"out/card.svg"_s,
        u"in.txt"_s });
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    QXmlStreamReader svg(fileBytes(path(u"out/card.svg"_s)));
    QString text;
    while (!svg.atEnd()) {
        // The text may be spread over many elements, one for each change of style, so the pieces
        // are joined in document order.
        if (svg.readNext() == QXmlStreamReader::Characters)
            text += svg.text();
    }
    // The reader also counts as at its end after an error, so only this check tells a complete
    // file from one that broke off.
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    // Spaces and line breaks are dropped on both sides of the comparison, as indentation between
    // elements counts as text too. remove() changes the text in place, so a failure prints it
    // without them.
    EXPECT_TRUE(text.remove(u' ').remove(u'\n').contains(u"HappyBirthdaydearAda"_s))
        << text.toStdString();
}

TEST_F(StyleProgramTest, HelpAndVersionGoToStandardOutput)
{
    TStyleRun result = run({ u"--help"_s });
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.contains("--output <FILE>")) << result.out.toStdString();
    EXPECT_TRUE(result.out.contains("--sizes <MIN-MAX>")) << result.out.toStdString();

    // Read from the program file itself and not from its output, so the two can be compared. An
    // empty version is ruled out first.
    QString version;
    GetFileVersionText(styleProgram(), 4, version);
    ASSERT_FALSE(version.isEmpty()) << "zindle-style carries no version note";
    result = run({ u"--version"_s });
    EXPECT_EQ(result.status, 0);
    // The whole output is compared, line break included, so nothing else may be printed with the
    // version.
    EXPECT_EQ(QString::fromUtf8(result.out), u"zindle-style %1\n"_s.arg(version));
}

} // namespace

} // namespace zindle

// The run zindle-style's command line asks for: the window's first-start
// choices, a settings file read as the window reads it, and the options
// given winning over both.
#include "commanderrors.h"
#include "fontfamilies.h"
#include "rownames.h"
#include "stylecommandline.h"
#include "stylejob.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// The three names stand here in sorted order, and the expected font lists below follow that order
// whatever order a row gives the fonts in.
const QString kSans = u"DejaVu Sans"_s;
const QString kMono = u"DejaVu Sans Mono"_s;
const QString kSerif = u"DejaVu Serif"_s;

struct JobRow
{
    const char *name;
    // The settings file's text; none when null.
    const char *settings;
    QStringList arguments;
    // Overwrites a default-constructed job, so a field it leaves alone is still compared, with
    // TStyleJob's own default.
    std::function<void(zindle::TStyleJob &)> expect;
};

// Common ground of the accepting and the refusing suite: jobFor takes a row through parsing, the
// starting settings and the job itself, using the families installed on this machine. An
// EUsageError passes out of it uncaught, which the refusing suite relies on.
class StyleJobFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        const QStringList installed = installedFamilies();
        for (const QString &family : { kSans, kMono, kSerif }) {
            // GTEST_SKIP returns from SetUp and keeps the test body from running, so a machine
            // without these fonts reports a skip and not a wrong job.
            if (!installed.contains(family))
                GTEST_SKIP() << "font not installed: " << family.toStdString();
        }
    }

    // The job for arguments after the program's name and before -o.
    zindle::TStyleJob jobFor(const char *settings, QStringList arguments)
    {
        // Null means no --settings at all, which is how a first start is tested. The QFile lives
        // only in this block: its destructor closes it, and so flushes the text, before the
        // options are parsed and the settings read.
        if (settings) {
            QFile file(folder.filePath(u"ZoroDad.ini"_s));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(settings);
            arguments += { u"--settings"_s, file.fileName() };
        }
        arguments.prepend(u"zindle-style"_s);
        arguments += { u"-o"_s, u"out.rtf"_s };
        zindle::TStyleCommandLine commandLine;
        const zindle::TStyleOptions options = commandLine.parse(arguments);
        return zindle::styleJobFor(options, zindle::startingSettings(options), installedFamilies());
    }

    // A new folder for each test, removed with the fixture, so the ZoroDad.ini of one row cannot
    // reach another.
    QTemporaryDir folder;
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base and make its members
// ambiguous.
class StyleJobTest : public StyleJobFixture, public testing::WithParamInterface<JobRow>
{
};

// The first start's choices: one size of 10 points, cycle, lower case.
zindle::TStyleJob firstStart(QStringList fonts)
{
    zindle::TStyleJob job;
    job.fonts = fonts;
    job.cycle = true;
    job.sameSize = true;
    job.maxSize = 10;
    job.minSize = 10;
    job.caseMode = cmLower;
    return job;
}

TEST_P(StyleJobTest, ResolvesTheRun)
{
    const JobRow &row = GetParam();
    zindle::TStyleJob expected;
    row.expect(expected);
    EXPECT_EQ(jobFor(row.settings, row.arguments), expected);
}

// Each setting here differs from the first start: $1E is hexadecimal, 1 * 16 + 14 = 30 points,
// SizeType=1 means random sizes, CaseType=2 mixed case and CycleType=1 random order. The fonts
// stand out of sorted order, Serif before Sans.
const char kSettings[] = "[SelectedFonts]\nnumfonts=2\nfntName0=DejaVu Serif\nfntName1=DejaVu "
                         "Sans\n[ZoroDad]\nMinFontSize=12\nFontSize=$1E\nSizeType=1\n"
                         "CaseType=2\nCycleType=1\n";

INSTANTIATE_TEST_SUITE_P(StyleJob, StyleJobTest,
    testing::Values(JobRow { "FirstStartChoices", nullptr, { u"-f"_s, kSans },
                        [](zindle::TStyleJob &job) { job = firstStart({ kSans }); } },
        JobRow { "FontsSortedAsTheWindowListAndSpelledAsInstalled", nullptr,
            { u"-f"_s, kSerif, u"-f"_s, u"dejavu sans mono"_s, u"--font"_s, kSans },
            [](zindle::TStyleJob &job) {
                // The lower-case "dejavu sans mono" still finds its family and comes back in the
                // installed spelling.
                job = firstStart({ kSans, kMono, kSerif });
            } },
        JobRow { "FontNamedTwiceIsUsedOnce", nullptr,
            { u"-f"_s, kSerif, u"-f"_s, kSans, u"-f"_s, u"DEJAVU SERIF"_s },
            [](zindle::TStyleJob &job) {
                // "DEJAVU SERIF" differs from the first name only in case, so three -f options
                // leave two fonts.
                job = firstStart({ kSans, kSerif });
            } },
        JobRow { "EveryOption", nullptr,
            { u"-f"_s, kMono, u"--order"_s, u"random"_s, u"--sizes"_s, u"8-32"_s, u"--case"_s,
                u"mixed"_s },
            [](zindle::TStyleJob &job) {
                job = firstStart({ kMono });
                job.cycle = false;
                job.sameSize = false;
                // --sizes takes the smallest first: "8-32" splits into minSize 8 and maxSize 32,
                // and giving a range also turns sameSize off.
                job.minSize = 8;
                job.maxSize = 32;
                job.caseMode = cmMixed;
            } },
        JobRow { "LastOfGoodRepeatedValuesWins", nullptr,
            { u"-f"_s, kSans, u"--size"_s, u"12"_s, u"--size"_s, u"+020"_s, u"--case"_s, u"upper"_s,
                u"--case"_s, u"asis"_s },
            [](zindle::TStyleJob &job) {
                job = firstStart({ kSans });
                // "+020" is read as decimal: the plus sign and the leading zero drop out and leave
                // 20, not an octal 16. The 12 before it is valid too and is simply replaced.
                job.maxSize = 20;
                job.minSize = 20;
                job.caseMode = cmAsIs;
            } },
        JobRow { "SettingsFileGivesEverything", kSettings, {},
            [](zindle::TStyleJob &job) {
                job.fonts = { kSans, kSerif };
                job.cycle = false;
                job.sameSize = false;
                job.maxSize = 30;
                job.minSize = 12;
                job.caseMode = cmMixed;
            } },
        JobRow { "OptionsGivenWinOverTheSettingsFile", kSettings,
            { u"-f"_s, kMono, u"--order"_s, u"cycle"_s, u"--size"_s, u"44"_s, u"--case"_s,
                u"asis"_s },
            [](zindle::TStyleJob &job) {
                // -f replaces the file's two fonts instead of adding to them. In the same way
                // --size 44 overrides the file's random sizes and both its bounds, so minSize
                // becomes 44 and not 12.
                job = firstStart({ kMono });
                job.maxSize = 44;
                job.minSize = 44;
                job.caseMode = cmAsIs;
            } },
        JobRow { "NumbersOutsideAGroupKeepTheFormsChoice",
            "[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Sans\n[ZoroDad]\nSizeType=7\n"
            "CaseType=-1\nCycleType=2\n",
            {},
            [](zindle::TStyleJob &job) {
                job = firstStart({ kSans });
                // SizeType=7 and CycleType=2 match no choice and leave same size and cycle as they
                // were, but CaseType=-1 gives as-is instead of the first start's lower case. An
                // unreadable CaseType=x, in the next row, does fall back to lower case.
                job.caseMode = cmAsIs;
            } },
        JobRow { "DamagedNumbersReadAsTheirDefaults",
            "[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Sans\n[ZoroDad]\nFontSize=ten\n"
            "MinFontSize=\nCaseType=x\n",
            {}, [](zindle::TStyleJob &job) { job = firstStart({ kSans }); } },
        JobRow { "SameSizeNeverReadsTheSmallestSize",
            "[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Sans\n[ZoroDad]\nFontSize=20\n"
            "MinFontSize=0\nSizeType=0\n",
            {},
            [](zindle::TStyleJob &job) {
                job = firstStart({ kSans });
                job.maxSize = 20;
                // The 0 is carried into the job without complaint because one size for all makes
                // no use of it. With SizeType=1 the same 0 is refused, as a row of RefusedJobTest
                // shows.
                job.minSize = 0;
            } }),
    zindle::test::kRowName);

struct RefusedRow
{
    const char *name;
    const char *settings;
    QStringList arguments;
    // A piece of the expected message, looked for with contains, so the wording around it can
    // change without breaking the row.
    const char *says;
};

class RefusedJobTest : public StyleJobFixture, public testing::WithParamInterface<RefusedRow>
{
};

TEST_P(RefusedJobTest, IsAUsageErrorThatSaysWhy)
{
    const RefusedRow &row = GetParam();
    try {
        // The job itself is of no interest: reaching the next line means that no check threw. An
        // exception of another type is not caught here, and GoogleTest reports it as a failure.
        jobFor(row.settings, row.arguments);
        ADD_FAILURE() << "no usage error";
    } catch (const zindle::EUsageError &error) {
        EXPECT_TRUE(error.message().contains(QString::fromUtf8(row.says)))
            << error.message().toStdString();
    }
}

// With numfonts=2 and only fntName1 present, the missing first entry counts as an empty name and
// is refused, not passed over. "$A" and "8-$20" are refused although the settings file's $1E is
// accepted, so hexadecimal belongs to the file alone.
INSTANTIATE_TEST_SUITE_P(StyleJob, RefusedJobTest,
    testing::Values(RefusedRow { "NoFontAtFirstStart", nullptr, {}, "No font" },
        RefusedRow { "SettingsWithoutFonts", "[ZoroDad]\nFontSize=12\n", {}, "No font" },
        RefusedRow { "EmptyNameInTheSettingsFile",
            "[SelectedFonts]\nnumfonts=2\nfntName1=DejaVu Sans\n", {}, "The font \"\" (named in" },
        RefusedRow { "SettingsSizeAboveLargest",
            "[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Sans\n[ZoroDad]\nFontSize=2000\n", {},
            "The size 2000 in" },
        RefusedRow { "SettingsSmallestSizeZeroForRandomSizes",
            "[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Sans\n[ZoroDad]\nMinFontSize=0\n"
            "SizeType=1\n",
            {}, "The size 0 in" },
        RefusedRow { "FoundryFormOfAFamilyNotInstalled", nullptr,
            { u"-f"_s, u"No Such Family [nobody]"_s },
            "\"No Such Family [nobody]\" is not installed" },
        // Option numbers are plain decimal, as a shell user types them.
        RefusedRow { "SizeInHexadecimal", nullptr, { u"-f"_s, kSans, u"--size"_s, u"$A"_s },
            "--size: \"$A\" is not a whole number" },
        RefusedRow { "SizeWithABlankBefore", nullptr, { u"-f"_s, kSans, u"--size"_s, u" 12"_s },
            "--size: \" 12\" is not a whole number" },
        RefusedRow { "SizeWithABlankAfter", nullptr, { u"-f"_s, kSans, u"--size"_s, u"12 "_s },
            "--size: \"12 \" is not a whole number" },
        RefusedRow { "SizeWithALineBreakAfter", nullptr, { u"-f"_s, kSans, u"--size"_s, u"12\n"_s },
            "--size: \"12\\n\" is not a whole number" },
        RefusedRow { "SizesMaxInHexadecimal", nullptr, { u"-f"_s, kSans, u"--sizes"_s, u"8-$20"_s },
            "--sizes: \"$20\" is not a whole number" },
        RefusedRow { "WidthInHexadecimal", nullptr, { u"-f"_s, kSans, u"--width"_s, u"$100"_s },
            "--width: \"$100\" is not a whole number" },
        RefusedRow { "SizeOfMoreDigitsThanAnyNumber", nullptr,
            { u"-f"_s, kSans, u"--size"_s, u"123456789012345678901234567890"_s },
            "--size: 123456789012345678901234567890 is outside 5 to 100" },
        // Every value of a repeated option is checked, not only the last.
        RefusedRow { "BadSizeBeforeAGoodOne", nullptr,
            { u"-f"_s, kSans, u"--size"_s, u"abc"_s, u"--size"_s, u"20"_s }, "\"abc\"" },
        RefusedRow { "BadSizesBeforeGoodOnes", nullptr,
            { u"-f"_s, kSans, u"--sizes"_s, u"30-12"_s, u"--sizes"_s, u"8-12"_s },
            "the smallest size 30 is above the largest 12" },
        RefusedRow { "BadOrderBeforeAGoodOne", nullptr,
            { u"-f"_s, kSans, u"--order"_s, u"sideways"_s, u"--order"_s, u"cycle"_s },
            "\"sideways\"" },
        RefusedRow { "BadCaseBeforeAGoodOne", nullptr,
            { u"-f"_s, kSans, u"--case"_s, u"title"_s, u"--case"_s, u"upper"_s }, "\"title\"" },
        RefusedRow { "BadSeedBeforeAGoodOne", nullptr,
            { u"-f"_s, kSans, u"--seed"_s, u"x"_s, u"--seed"_s, u"7"_s }, "\"x\"" },
        RefusedRow { "BadWidthBeforeAGoodOne", nullptr,
            { u"-f"_s, kSans, u"--width"_s, u"0"_s, u"--width"_s, u"300"_s },
            "--width: 0 is outside" }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

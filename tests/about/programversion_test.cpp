// The version that the build embeds into the real zindle executable.
#include "fileversion.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace zindle {

namespace {

// The project's version as the About dialog must show it, written out here
// from the build's version parts rather than through the code under test.
QString projectVersionText()
{
    return QString::asprintf("%d.%.2d.%.2d.%.2d", ZINDLE_TEST_VERSION_PART1,
        ZINDLE_TEST_VERSION_PART2, ZINDLE_TEST_VERSION_PART3, ZINDLE_TEST_VERSION_PART4);
}

TEST(ProgramVersion, ZindleCarriesTheProjectVersion)
{
    const QString program = QString::fromUtf8(ZINDLE_PROGRAM_PATH);
    if (!QFileInfo(program).isFile())
        GTEST_SKIP() << "the zindle executable has not been built: " << ZINDLE_PROGRAM_PATH;
    QString text;
    GetFileVersionText(program, 4, text);
    EXPECT_EQ(text, projectVersionText());
}

} // namespace

} // namespace zindle

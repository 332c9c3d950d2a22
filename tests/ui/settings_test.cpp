// The settings file through the real main window: what a start shows, what a
// close writes, and the close that cannot save. Every window here keeps its
// settings file in a temporary folder of its own.
#include "fontfamilies.h"
#include "fontlistbox.h"
#include "mainwindowfixture.h"
#include "messageboxes.h"
#include "rownames.h"
#include "zindle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <sys/resource.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

// The system refuses to let any file grow past a few bytes while this lives;
// unlike file permissions, the limit binds root as well.
class TFileSizeLimit final
{
public:
    TFileSizeLimit()
    {
        // The default action of SIGXFSZ ends the process. Ignored, a write past the limit fails
        // with an error instead, which the window can then report.
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        // Starting from the old values leaves the hard limit as it was. Only the soft limit drops,
        // so the destructor can raise it again without privileges.
        rlimit limit = FOld;
        // The text that RoundTripThroughTheWindow expects opens with "[SelectedFonts]\n", exactly
        // 16 bytes, so a write of that text stops right after its first line.
        limit.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        // The limit goes back before the handler; the other way round, a write in between could
        // still hit 16 bytes and end the process.
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld {};
    void (*FOldHandler)(int) = nullptr;
};

class SettingsWindowTest : public MainWindowFixture
{
protected:
    QString filePath() const { return settingsFolder.filePath(u"ZoroDad.ini"_s); }

    // Replaces the whole file. The text is flushed when the local QFile is destroyed, so a start()
    // after this call finds it complete.
    void writeFile(const QByteArray &text) const
    {
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // A file that cannot be opened reads as empty, so a comparison with non-empty text also shows
    // that the file exists.
    QByteArray readFile() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void start() { startWindow(); }

    // Closes the window as the user does; true when it closed.
    bool closeWindow()
    {
        // A refused close leaves the window visible, which is how the caller learns of it.
        window->close();
        return !window->isVisible();
    }

    TFontListBox *selected() { return control<TFontListBox>("lsUseFonts"); }
    TFontListBox *system() { return control<TFontListBox>("lstAllFonts"); }
    QString text(const char *box) { return control<QLineEdit>(box)->text(); }
    bool checked(const char *radio) { return control<QRadioButton>(radio)->isChecked(); }
};

// With no writeFile() before the start, the values checked here are the defaults.
TEST_F(SettingsWindowTest, FirstStartWithoutFile)
{
    start();
    EXPECT_TRUE(selected()->names().isEmpty());
    EXPECT_EQ(text("txtFontSize"), u"10"_s);
    EXPECT_EQ(text("txtMinFont"), u"10"_s);
    EXPECT_TRUE(checked("rdoSameSize"));
    EXPECT_TRUE(checked("rdoLower")) << "the stored default replaces the window's own first choice";
    EXPECT_TRUE(checked("rdoCycle"));
}

// Names count from 0 up to numfonts - 1. The number 1 picks rdoRandSize, rdoUpper and rdoRnd in
// their groups.
TEST_F(SettingsWindowTest, ExampleFileSetsEveryControl)
{
    writeFile("[SelectedFonts]\nnumfonts=2\nfntName0=Arial\nfntName1=Courier "
              "New\n[ZoroDad]\nMinFontSize=12\n"
              "FontSize=30\nSizeType=1\nCaseType=1\nCycleType=1\n");
    start();
    EXPECT_EQ(selected()->names(), (QStringList { u"Arial"_s, u"Courier New"_s }));
    EXPECT_EQ(text("txtFontSize"), u"30"_s);
    EXPECT_EQ(text("txtMinFont"), u"12"_s);
    EXPECT_TRUE(checked("rdoRandSize"));
    EXPECT_TRUE(checked("rdoUpper"));
    EXPECT_TRUE(checked("rdoRnd"));
}

// Sizes are shown as stored, with no clamping: 500 and -3 reach their boxes. A radio number that
// has no button changes nothing in its group.
TEST_F(SettingsWindowTest, NumbersOutsideTheirTablesLeaveTheGroups)
{
    writeFile("[ZoroDad]\nFontSize=500\nMinFontSize=-3\nSizeType=2\nCaseType=9\nCycleType=-1\n");
    start();
    EXPECT_EQ(text("txtFontSize"), u"500"_s);
    EXPECT_EQ(text("txtMinFont"), u"-3"_s);
    EXPECT_TRUE(checked("rdoDontChange")) << "the window's own first choice stays";
    // Which button stays is left open here; the check is only that the group still has a choice.
    EXPECT_TRUE(checked("rdoSameSize") || checked("rdoRandSize"));
    EXPECT_TRUE(checked("rdoCycle") || checked("rdoRnd"));
}

class InstalledFontTest : public SettingsWindowTest
{
protected:
    // A skip during SetUp keeps the test body from running, so the tests below can rely on the
    // family being installed.
    void SetUp() override
    {
        SettingsWindowTest::SetUp();
        if (!QFontDatabase::families().contains(u"DejaVu Sans"_s))
            GTEST_SKIP() << "DejaVu Sans is not installed";
    }
};

TEST_F(InstalledFontTest, NameInOtherCaseTakesTheInstalledRow)
{
    writeFile("[SelectedFonts]\nnumfonts=1\nfntName0=dejavu sans\n");
    start();
    // The row keeps the spelling of the file, while the match that removes the installed row
    // ignores case.
    EXPECT_EQ(selected()->names(), QStringList { u"dejavu sans"_s });
    EXPECT_EQ(system()->indexOfName(u"DejaVu Sans"_s), -1);
}

// Earlier versions saved a family that two foundries install as Qt listed it.
TEST_F(InstalledFontTest, NameWithAFoundryFindsItsFamily)
{
    writeFile("[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Sans [UKWN]\n");
    start();
    // The bracketed foundry is dropped: "DejaVu Sans [UKWN]" is listed as "DejaVu Sans", and the
    // installed row goes.
    EXPECT_EQ(selected()->names(), QStringList { u"DejaVu Sans"_s });
    EXPECT_EQ(system()->indexOfName(u"DejaVu Sans"_s), -1);
}

TEST_F(InstalledFontTest, NameSavedTwiceShowsTwice)
{
    const int installed = static_cast<int>(installedFamilies().size());
    writeFile("[SelectedFonts]\nnumfonts=2\nfntName0=DejaVu Sans\nfntName1=DejaVu Sans\n");
    start();
    EXPECT_EQ(selected()->names(), (QStringList { u"DejaVu Sans"_s, u"DejaVu Sans"_s }));
    // Both names are listed, but there is just one installed row to take, so the count falls by
    // one and not by two.
    EXPECT_EQ(system()->names().size(), installed - 1);
}

TEST_F(SettingsWindowTest, EmptyNameIsAnEmptyRow)
{
    start();
    const QStringList installed = system()->names();
    // Hidden and not closed, because a close would write a settings file. This first window only
    // supplies the untouched list of installed fonts.
    window->hide();
    window.reset();

    writeFile("[SelectedFonts]\nnumfonts=1\nfntName0=\n");
    start();
    // The empty name still counts as a row, and it takes nothing from the installed list.
    EXPECT_EQ(selected()->names(), QStringList { QString() });
    EXPECT_EQ(system()->names(), installed);
}

TEST_F(SettingsWindowTest, RoundTripThroughTheWindow)
{
    // "$6" is read as hexadecimal and comes back as plain 6. The 0x1e never reaches the written
    // file, since the box is set to 007 before the close and saved as 7.
    writeFile("[SelectedFonts]\nnumfonts=2\nfntName0=Alpha\nfntName1=beta\n[ZoroDad]"
              "\nMinFontSize=$6\n"
              "FontSize=0x1e\nSizeType=1\nCaseType=2\nCycleType=1\n");
    start();
    control<QLineEdit>("txtFontSize")->setText(u"007"_s);
    ASSERT_TRUE(closeWindow());
    EXPECT_EQ(readFile(),
        "[SelectedFonts]\nnumfonts=2\nfntName0=Alpha\nfntName1=beta\n[ZoroDad]\nMinFontSize="
        "6\nFontSize=7\n"
        "SizeType=1\nCaseType=2\nCycleType=1\n");

    // No writeFile() here: the second window must read what the first one wrote on closing.
    window.reset();
    start();
    EXPECT_EQ(selected()->names(), (QStringList { u"Alpha"_s, u"beta"_s }));
    EXPECT_EQ(text("txtFontSize"), u"7"_s);
    EXPECT_EQ(text("txtMinFont"), u"6"_s);
    EXPECT_TRUE(checked("rdoRandSize"));
    EXPECT_TRUE(checked("rdoMixed"));
    EXPECT_TRUE(checked("rdoRnd"));
}

TEST_F(SettingsWindowTest, EmptiedBoxKeepsWindowOpenAndOldFile)
{
    const QByteArray old = "[SelectedFonts]\nnumfonts=1\nfntName0=Alpha\n[ZoroDad]\nFontSize=20\n";
    writeFile(old);
    start();
    control<QLineEdit>("txtMinFont")->clear();
    // Must exist before the close, as it answers the boxes that the close opens.
    TMessageBoxes answers({ QMessageBox::Ok });
    EXPECT_FALSE(closeWindow());

    ASSERT_EQ(answers.seen().size(), 1u) << "the error box only; no question for a box to correct";
    EXPECT_EQ(answers.seen()[0].title, u"Zindle"_s);
    EXPECT_EQ(answers.seen()[0].text, u"'' is not a valid integer value."_s);
    EXPECT_EQ(answers.seen()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(readFile(), old);

    // Corrected, the next close writes the whole file.
    control<QLineEdit>("txtMinFont")->setText(u"8"_s);
    ASSERT_TRUE(closeWindow());
    // The 20 comes from the old file through the untouched box, the 8 from the correction.
    EXPECT_TRUE(readFile().contains("MinFontSize=8\nFontSize=20\n"));
}

struct RefusedRow
{
    const char *name;
    // The reply to the second box, which asks after the failed write has been reported.
    QMessageBox::StandardButton answer;
    bool closes;
};

class RefusedWriteTest : public SettingsWindowTest, public testing::WithParamInterface<RefusedRow>
{
};

TEST_P(RefusedWriteTest, ReportsAsksAndKeepsOldFile)
{
    const QByteArray old = "[ZoroDad]\nFontSize=20\nCaseType=3\n";
    writeFile(old);
    start();
    // Answers are used in order: Ok for the error, then the row's reply to the question.
    TMessageBoxes answers({ QMessageBox::Ok, GetParam().answer });
    bool closed = false;
    {
        // The inner block confines the limit to the close, so later file writes by the test
        // process are not cut short.
        TFileSizeLimit limit;
        closed = closeWindow();
    }

    ASSERT_EQ(answers.seen().size(), 2u);
    EXPECT_EQ(answers.seen()[0].text, u"Unable to write to "_s + filePath() + u'.');
    EXPECT_EQ(answers.seen()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(answers.seen()[1].title, u"Zindle"_s);
    EXPECT_EQ(answers.seen()[1].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(closed, GetParam().closes);
    EXPECT_EQ(window->isVisible(), !GetParam().closes);
    // Holds for both answers: even when the window closes, the failed save has neither shortened
    // nor replaced the old file.
    EXPECT_EQ(readFile(), old);
    // The failed write must not leave a partial or temporary file beside the settings.
    EXPECT_EQ(QDir(settingsFolder.path()).entryList(QDir::Files), QStringList { u"ZoroDad.ini"_s });
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedWriteTest,
    testing::Values(RefusedRow { "YesCloses", QMessageBox::Yes, true },
        RefusedRow { "NoKeepsWindowOpen", QMessageBox::No, false }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

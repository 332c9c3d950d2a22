// zindle-style gives what the window gives: after an Update in the real
// window with the generator seeded, a copy of the whole text puts the same
// RTF and HTML on the clipboard as the program writes for the same text,
// fonts, options and seed.
#include "fontlistbox.h"
#include "mainwindowfixture.h"
#include "random.h"
#include "rownames.h"
#include "rtfclipboardformat.h"
#include "stylerun.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

struct MatchRow
{
    const char *name;
    const char16_t *text;
    // Given to the program in this order; the window's list sorts them.
    QStringList fonts;
    bool cycle;
    bool sameSize;
    int maxSize;
    int minSize;
    // The window's case button and the program's --case.
    const char *caseButton;
    const char *caseOption;
    // Seeds the window's generator directly and the program's through --seed; the match rests on
    // both then making the same draws in the same order.
    quint32 seed;
};

class WindowMatchTest : public MainWindowFixture, public testing::WithParamInterface<MatchRow>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(outputs.isValid());
        startWindow();
    }

    void chooseFonts(const QStringList &names)
    {
        auto *all = control<TFontListBox>("lstAllFonts");
        all->clearSelection();
        for (const QString &name : names) {
            const int row = all->indexOfName(name);
            // GTEST_SKIP returns from chooseFonts alone, so the test body has to ask IsSkipped
            // afterwards.
            if (row < 0)
                GTEST_SKIP() << "font not installed: " << name.toStdString();
            all->item(row)->setSelected(true);
        }
        QTest::mouseClick(control<QToolButton>("spdRight"), Qt::LeftButton);
    }

    // Update in the window, then Ctrl+A and Ctrl+C in its editor.
    const QMimeData *windowCopy(const MatchRow &row)
    {
        control<QRadioButton>(row.caseButton)->click();
        control<QRadioButton>(row.cycle ? "rdoCycle" : "rdoRnd")->click();
        control<QRadioButton>(row.sameSize ? "rdoSameSize" : "rdoRandSize")->click();
        control<QLineEdit>("txtFontSize")->setText(QString::number(row.maxSize));
        control<QLineEdit>("txtMinFont")->setText(QString::number(row.minSize));
        auto *editor = control<QTextEdit>("rteText");
        editor->setPlainText(QString::fromUtf16(row.text));

        // Seeded last, right before the click, so that nothing set up earlier can use up a draw
        // and shift the sequence.
        seedRandom(row.seed);
        auto *redo = control<QPushButton>("cmdRedo");
        QTest::mouseClick(redo, Qt::LeftButton);
        // The test must handle events until the run is over, which shows as the button enabled
        // again and grpWorking hidden. On a timeout EXPECT records the failure and the copy is
        // still made.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return redo->isEnabled() && control<QGroupBox>("grpWorking")->isHidden(); },
            30000));

        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        // The clipboard owns this object and may replace it at its next change, so the caller
        // copies both forms out before it starts the program.
        return QApplication::clipboard()->mimeData();
    }

    // The two calls for a row differ only in extension, and that alone tells the program whether
    // to write RTF or HTML. The text reaches it as a UTF-8 file.
    QByteArray programOutput(const MatchRow &row, const QString &extension)
    {
        const QString input = outputs.filePath(u"in.txt"_s);
        writeFile(input, QString::fromUtf16(row.text).toUtf8());
        const QString output = outputs.filePath(u"out."_s + extension);
        QStringList arguments;
        for (const QString &font : row.fonts)
            arguments += { u"-f"_s, font };
        arguments += { u"--order"_s, row.cycle ? u"cycle"_s : u"random"_s };
        // The window has both sizes typed in, while the program gets only what the mode needs:
        // --size 18 for one size, or a range with the smallest first, such as "8-40", for random
        // sizes.
        if (row.sameSize)
            arguments += { u"--size"_s, QString::number(row.maxSize) };
        else
            arguments += { u"--sizes"_s, u"%1-%2"_s.arg(row.minSize).arg(row.maxSize) };
        arguments += { u"--case"_s, QString::fromLatin1(row.caseOption), u"--seed"_s,
            QString::number(row.seed), u"-o"_s, output, input };
        const TStyleRun result = runStyle(arguments, outputs.path());
        // A run that did not start or crashed has status -1. fileBytes gives empty bytes for a
        // file that is not there, so the RTF comparison then fails as well.
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        return fileBytes(output);
    }

    QTemporaryDir outputs;
};

TEST_P(WindowMatchTest, ProgramWritesTheWindowsClipboardForms)
{
    const MatchRow &row = GetParam();
    chooseFonts(row.fonts);
    if (IsSkipped() || HasFatalFailure())
        return;
    const QMimeData *copied = windowCopy(row);
    ASSERT_NE(copied, nullptr);
    const QByteArray rtf = copied->data(rtfClipboardFormat());
    const QByteArray html = copied->data(u"text/html"_s);
    // Two empty results would compare equal, so a copy without RTF is stopped here.
    ASSERT_FALSE(rtf.isEmpty());

    // Each call starts a new process with the same seed, so the HTML run repeats the draws of the
    // RTF run.
    EXPECT_EQ(programOutput(row, u"rtf"_s), rtf);
    EXPECT_EQ(programOutput(row, u"html"_s), html);
}

const QString kSans = u"DejaVu Sans"_s;
const QString kMono = u"DejaVu Sans Mono"_s;
const QString kSerif = u"DejaVu Serif"_s;

// The texts mix CR LF, lone LF, double spaces, a combining accent and an emoji, where the two
// sides could come to count characters differently. The first two rows also give their fonts out
// of sorted order.
INSTANTIATE_TEST_SUITE_P(WindowMatch, WindowMatchTest,
    testing::Values(
        MatchRow { "RandomFontsAndSizes",
            u"Happy Birthday, dear Ada!\nMay all your wishes come true.", { kSerif, kMono, kSans },
            false, false, 40, 8, "rdoDontChange", "asis", 20261216 },
        MatchRow { "CycleSkipsSpacesMixedCaseAcrossLines",
            u"the QUICK brown\r\nfox  jumps\n\nover the lazy dog", { kSerif, kSans }, true, false,
            30, 12, "rdoMixed", "mixed", 7 },
        MatchRow { "OneSizeUpperCaseEmojiAndAccents", u"caf\u00e9 na\u0308ive \U0001F382 ok",
            { kMono, kSerif }, false, true, 18, 18, "rdoUpper", "upper", 1 }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

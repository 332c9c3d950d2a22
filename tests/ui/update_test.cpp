// The Update command through the real main window: the real editor, the real
// worker thread and its steps on the main thread, Cancel, the end of a run,
// undo, and closing or destroying the window while a run is under way.
#include "fontlistbox.h"
#include "graphemes.h"
#include "mainwindowfixture.h"
#include "messageboxes.h"
#include "rownames.h"
#include "zindle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

const QStringList kDejaVu { u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s };

// A text long enough that a test can act while its run is under way.
QString longText(qsizetype n)
{
    static const QString pattern = u"The quick brown fox jumps over the lazy dog "_s;
    QString text;
    text.reserve(n);
    while (text.size() < n)
        text.append(pattern.left(n - text.size()));
    return text;
}

// The format of every UTF-16 unit of the editor's first paragraph.
std::vector<QTextCharFormat> unitFormats(const QTextEdit *editor)
{
    std::vector<QTextCharFormat> formats;
    const QTextBlock block = editor->document()->firstBlock();
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        formats.insert(formats.end(), std::size_t(fragment.length()), fragment.charFormat());
    }
    return formats;
}

bool isStyled(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::FontFamilies)
        || format.hasProperty(QTextFormat::FontPointSize);
}

class UpdateTest : public MainWindowFixture
{
public:
    // The rows' actions are static functions that take the test.
    using MainWindowFixture::control;
    using MainWindowFixture::window;

    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startWindow();
        editor = control<QTextEdit>("rteText");
        allFonts = control<TFontListBox>("lstAllFonts");
        useFonts = control<TFontListBox>("lsUseFonts");
        redo = control<QPushButton>("cmdRedo");
        cancel = control<QPushButton>("cmdCancel");
        working = control<QGroupBox>("grpWorking");
        label = control<QLabel>("lblText");
        bar = control<QProgressBar>("prgBar");
        fontSize = control<QLineEdit>("txtFontSize");
        minFont = control<QLineEdit>("txtMinFont");
    }

    // Moves the named fonts into the selected list with the ">>" button.
    void selectFonts(const QStringList &names)
    {
        for (const QString &name : names) {
            if (allFonts->indexOfName(name) < 0)
                GTEST_SKIP() << "font not installed: " << name.toStdString();
        }
        allFonts->clearSelection();
        for (const QString &name : names)
            allFonts->item(allFonts->indexOfName(name))->setSelected(true);
        QTest::mouseClick(control<QToolButton>("spdRight"), Qt::LeftButton);
        ASSERT_EQ(useFonts->count(), names.size());
    }

    // The DejaVu fonts in the selected list; false when the test cannot go on.
    bool fontsReady()
    {
        selectFonts(kDejaVu);
        return !IsSkipped() && !HasFatalFailure();
    }

    void pressUpdate() { QTest::mouseClick(redo, Qt::LeftButton); }

    bool isIdle() const
    {
        return !editor->isHidden() && !label->isHidden() && working->isHidden()
            && redo->isEnabled();
    }

    bool isWorking() const
    {
        return editor->isHidden() && label->isHidden() && !working->isHidden()
            && !redo->isEnabled();
    }

    // Starts a run over a long text and waits until it is under way.
    void startLongRun(qsizetype n = 50000)
    {
        editor->setPlainText(longText(n));
        pressUpdate();
        ASSERT_TRUE(isWorking());
        ASSERT_TRUE(QTest::qWaitFor([this] { return bar->value() >= 1; }, 60000));
    }

    void expectIdleWithoutSelection() const
    {
        EXPECT_TRUE(isIdle());
        EXPECT_FALSE(editor->textCursor().hasSelection());
    }

    QTextEdit *editor = nullptr;
    TFontListBox *allFonts = nullptr;
    TFontListBox *useFonts = nullptr;
    QPushButton *redo = nullptr;
    QPushButton *cancel = nullptr;
    QGroupBox *working = nullptr;
    QLabel *label = nullptr;
    QProgressBar *bar = nullptr;
    QLineEdit *fontSize = nullptr;
    QLineEdit *minFont = nullptr;
};

// ------------------------------------------------------ a run, end to end

struct RunRow
{
    const char *name;
    const char16_t *lines;
    const char *caseButton;
    bool cycle;
    bool sameSize;
    const char16_t *maxSize;
    const char16_t *minSize;
    const char16_t *expected;
    // In cycle mode, the face of each character as its place in the list of
    // chosen fonts: characters that are no blank move one place on.
    const char *faces;
};

class StyledRunTest : public UpdateTest, public testing::WithParamInterface<RunRow>
{
};

TEST_P(StyledRunTest, TextIsPreparedAndEveryCharacterStyled)
{
    const RunRow &row = GetParam();
    if (!fontsReady())
        return;
    const QStringList fonts = useFonts->names();
    control<QRadioButton>(row.caseButton)->click();
    control<QRadioButton>(row.cycle ? "rdoCycle" : "rdoRnd")->click();
    control<QRadioButton>(row.sameSize ? "rdoSameSize" : "rdoRandSize")->click();
    fontSize->setText(QString::fromUtf16(row.maxSize));
    minFont->setText(QString::fromUtf16(row.minSize));
    const int maxSize = fontSize->text().toInt();
    const int minSize = minFont->text().toInt();
    editor->setPlainText(QString::fromUtf16(row.lines));

    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }, 30000));

    const QString expected = QString::fromUtf16(row.expected);
    // The raw text: toPlainText() would show a no-break space as a space.
    ASSERT_EQ(editor->document()->toRawText(), expected);
    expectIdleWithoutSelection();
    const std::vector<QTextCharFormat> formats = unitFormats(editor);
    ASSERT_EQ(formats.size(), std::size_t(expected.size()));
    const std::vector<qsizetype> starts = graphemeStarts(expected);
    if (row.cycle) {
        ASSERT_EQ(std::strlen(row.faces), starts.size() - 1);
    }
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        const QTextCharFormat &first = formats[std::size_t(starts[k])];
        // A character is styled as one unit: all of its code units alike.
        for (qsizetype unit = starts[k] + 1; unit < starts[k + 1]; ++unit)
            EXPECT_EQ(formats[std::size_t(unit)], first) << "character " << k << " was split";
        const QStringList families = first.fontFamilies().toStringList();
        ASSERT_EQ(families.size(), 1) << "character " << k;
        if (row.cycle)
            EXPECT_EQ(families.front(), fonts.at(row.faces[k] - '0')) << "character " << k;
        else
            EXPECT_TRUE(fonts.contains(families.front())) << "character " << k;
        const double size = first.fontPointSize();
        if (row.sameSize) {
            EXPECT_EQ(size, maxSize) << "character " << k;
        } else {
            EXPECT_GE(size, minSize) << "character " << k;
            EXPECT_LT(size, maxSize) << "character " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Update, StyledRunTest,
    testing::Values(RunRow { "LinesJoined", u"ab\ncd", "rdoDontChange", true, true, u"17", u"6",
                        u"abcd", "1201" },
        RunRow { "MixedCaseLineBreakStartsNoWord", u"hello\nworld", "rdoMixed", true, true, u"12",
            u"12", u"Helloworld", "1201201201" },
        RunRow { "UpperCaseWithSpaces", u"ab cd\n ef", "rdoUpper", true, true, u"30", u"5",
            u"AB CD EF", "12201120" },
        RunRow { "MixedCaseNoBreakSpaceStartsNoWord", u"x\u00A0yz ab", "rdoMixed", true, true,
            u"12", u"12", u"X\u00A0yz Ab", "1201120" },
        RunRow { "LowerCaseEmptyLinesDropped", u"\nAb\n\nCD\n", "rdoLower", true, true, u"9", u"9",
            u"abcd", "1201" },
        RunRow { "UpperCaseAccentedLetters", u"crème brûlée,\nÄrger über Øl", "rdoUpper", true,
            true, u"12", u"12", u"CRÈME BRÛLÉE,ÄRGER ÜBER ØL", "12012201201201201220120012" },
        RunRow { "AccentAndEmojiAreOneCharacterEach", u"a\u0301b \U0001F600c", "rdoDontChange",
            true, true, u"14", u"14", u"a\u0301b \U0001F600c", "12201" },
        RunRow { "RandomSizesBetweenMinAndMax", u"random sizes here", "rdoDontChange", true, false,
            u"20", u"8", u"random sizes here", "12012001201220120" },
        RunRow { "RandomFontOrder", u"random fonts", "rdoDontChange", false, true, u"11", u"11",
            u"random fonts", "" }),
    zindle::test::kRowName);

// ------------------------------------------------- commands that do nothing

struct NoFontRow
{
    const char *name;
    const char16_t *text;
};

class NoFontTest : public UpdateTest, public testing::WithParamInterface<NoFontRow>
{
};

TEST_P(NoFontTest, InformationDialogAndNothingElse)
{
    const QString text = QString::fromUtf16(GetParam().text);
    editor->setPlainText(text);
    ASSERT_EQ(useFonts->count(), 0);
    TMessageBoxes boxes;
    pressUpdate();
    ASSERT_TRUE(boxes.anyShown());
    EXPECT_EQ(boxes.first().title, u"Information"_s);
    EXPECT_EQ(boxes.first().text, u"Please select some fonts to work with!"_s);
    EXPECT_EQ(boxes.first().icon, QMessageBox::Information);
    EXPECT_EQ(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(boxes.first().buttonCount, 1);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(editor->toPlainText(), text);
}

INSTANTIATE_TEST_SUITE_P(Update, NoFontTest,
    testing::Values(NoFontRow { "WithText", u"some text" }, NoFontRow { "EmptyEditor", u"" }),
    zindle::test::kRowName);

struct NothingRow
{
    const char *name;
    const char16_t *text;
};

class NothingToStyleTest : public UpdateTest, public testing::WithParamInterface<NothingRow>
{
};

TEST_P(NothingToStyleTest, NoMessageAndNoChange)
{
    if (!fontsReady())
        return;
    const QString text = QString::fromUtf16(GetParam().text);
    editor->setPlainText(text);
    TMessageBoxes boxes;
    pressUpdate();
    EXPECT_FALSE(boxes.anyShown());
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(editor->toPlainText(), text);
    // Not even an edit that undo would show.
    EXPECT_FALSE(editor->document()->isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(Update, NothingToStyleTest,
    testing::Values(NothingRow { "EmptyEditor", u"" }, NothingRow { "OnlyEmptyLines", u"\n\n\n" }),
    zindle::test::kRowName);

struct BadBoxRow
{
    const char *name;
    bool sameSize;
    const char16_t *maxSize;
    const char16_t *minSize;
    const char16_t *message;
};

class BadSizeBoxTest : public UpdateTest, public testing::WithParamInterface<BadBoxRow>
{
};

TEST_P(BadSizeBoxTest, ErrorBoxAndTheWindowStaysIdle)
{
    const BadBoxRow &row = GetParam();
    if (!fontsReady())
        return;
    control<QRadioButton>(row.sameSize ? "rdoSameSize" : "rdoRandSize")->click();
    fontSize->setText(QString::fromUtf16(row.maxSize));
    minFont->setText(QString::fromUtf16(row.minSize));
    editor->setPlainText(u"first line\nsecond line"_s);
    TMessageBoxes boxes;
    pressUpdate();
    ASSERT_TRUE(boxes.anyShown());
    EXPECT_EQ(boxes.first().title, u"Zindle"_s);
    EXPECT_EQ(boxes.first().text, QString::fromUtf16(row.message));
    EXPECT_EQ(boxes.first().icon, QMessageBox::Critical);
    EXPECT_TRUE(isIdle());
    EXPECT_EQ(editor->toPlainText(), u"first line\nsecond line"_s);
    EXPECT_FALSE(editor->document()->isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(Update, BadSizeBoxTest,
    testing::Values(BadBoxRow { "HiddenMinimumInSameSizeMode", true, u"10", u"1x",
                        u"'1x' is not a valid integer value." },
        BadBoxRow { "EmptyMaximum", false, u"", u"10", u"'' is not a valid integer value." },
        BadBoxRow { "BothBadQuotesTheSizeBox", false, u"big", u"small",
            u"'big' is not a valid integer value." }),
    zindle::test::kRowName);

// ------------------------------------------------- how a run ends

TEST_F(UpdateTest, WorkingStateWhileRunning)
{
    if (!fontsReady())
        return;
    ASSERT_NO_FATAL_FAILURE(startLongRun());
    EXPECT_TRUE(isWorking());
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
}

struct EndRow
{
    const char *name;
    // How the run is ended while under way; none lets it run to its end.
    void (*end)(UpdateTest &test);
    bool lastStyled;
};

class RunEndTest : public UpdateTest, public testing::WithParamInterface<EndRow>
{
public:
    static void cancelClick(UpdateTest &test) { QTest::mouseClick(test.cancel, Qt::LeftButton); }
    // Esc presses the button on screen, Cancel, and leaves the window open.
    static void escapeKey(UpdateTest &test)
    {
        test.useFonts->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(test.useFonts, Qt::Key_Escape);
    }
    static void emptySelectedList(UpdateTest &test)
    {
        test.useFonts->selectAll();
        QTest::mouseClick(test.control<QToolButton>("spdLeft"), Qt::LeftButton);
        ASSERT_EQ(test.useFonts->count(), 0);
    }
};

TEST_P(RunEndTest, WindowIdleAgainWithNothingSelected)
{
    const EndRow &row = GetParam();
    if (!fontsReady())
        return;
    if (row.end) {
        ASSERT_NO_FATAL_FAILURE(startLongRun());
        row.end(*this);
    } else {
        editor->setPlainText(longText(500));
        pressUpdate();
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }, 60000));
    EXPECT_TRUE(window->isVisible());
    expectIdleWithoutSelection();
    const std::vector<QTextCharFormat> formats = unitFormats(editor);
    ASSERT_FALSE(formats.empty());
    EXPECT_TRUE(isStyled(formats.front()));
    EXPECT_EQ(isStyled(formats.back()), row.lastStyled);
}

INSTANTIATE_TEST_SUITE_P(Update, RunEndTest,
    testing::Values(EndRow { "RunToItsEnd", nullptr, true },
        EndRow { "Cancel", &RunEndTest::cancelClick, false },
        EndRow { "EscapeKey", &RunEndTest::escapeKey, false },
        EndRow { "SelectedListEmptied", &RunEndTest::emptySelectedList, false }),
    zindle::test::kRowName);

TEST_F(UpdateTest, CaretRestsAtTheStartOfTheLastStyledCharacter)
{
    if (!fontsReady())
        return;
    // The last character is an emoji of two UTF-16 units: the caret goes in
    // front of it, not between its halves.
    editor->setPlainText(u"ab c\U0001F600"_s);
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
    const QTextCursor caret = editor->textCursor();
    EXPECT_FALSE(caret.hasSelection());
    EXPECT_EQ(caret.position(), 4);
}

TEST_F(UpdateTest, CancelBeforeTheFirstStepStylesAtMostTheFirstCharacter)
{
    if (!fontsReady())
        return;
    editor->setPlainText(u"nothing but the first"_s);
    // Both clicks come before the main thread takes any event, so the
    // worker's first step cannot have run yet.
    redo->click();
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
    expectIdleWithoutSelection();
    const std::vector<QTextCharFormat> formats = unitFormats(editor);
    ASSERT_EQ(formats.size(), std::size_t(21));
    for (std::size_t i = 1; i < formats.size(); ++i)
        EXPECT_FALSE(isStyled(formats[i])) << "character " << i;
    // The text is laid out again, whether or not a character was styled.
    EXPECT_GT(editor->document()->firstBlock().layout()->lineCount(), 0);
}

TEST_F(UpdateTest, CancelAfterTheRunReachesNothingAndTheNextRunCompletes)
{
    if (!fontsReady())
        return;
    editor->setPlainText(u"one"_s);
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
    // The button is hidden now; a click that still arrives must not reach
    // the finished worker, nor stop the next one.
    cancel->click();
    editor->setPlainText(longText(300));
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }, 30000));
    const std::vector<QTextCharFormat> formats = unitFormats(editor);
    ASSERT_EQ(formats.size(), std::size_t(300));
    EXPECT_TRUE(isStyled(formats.back()));
}

TEST_F(UpdateTest, MainThreadTimerKeepsFiringDuringARun)
{
    if (!fontsReady())
        return;
    // A timer of the main thread is served by the same event loop as paint
    // and input: while it keeps firing, the window stays alive between the
    // run's steps. The bounds leave room for a loaded machine, which holds
    // any thread back now and then (on two busy cores a bare 10 ms timer
    // alone shows gaps of 50 ms): the typical gap stays under 50 ms, and
    // none freezes the window for a second.
    constexpr std::size_t kGaps = 50;
    std::vector<qint64> gaps;
    QElapsedTimer clock;
    qint64 last = -1;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!isWorking() || gaps.size() >= kGaps)
            return;
        const qint64 now = clock.elapsed();
        if (last >= 0)
            gaps.push_back(now - last);
        last = now;
    });
    editor->setPlainText(longText(100000));
    clock.start();
    timer.start();
    pressUpdate();
    ASSERT_TRUE(runEventsUntil([&] { return gaps.size() >= kGaps || isIdle(); }, 120000));
    ASSERT_EQ(gaps.size(), kGaps) << "the run ended before the timer had fired often enough";
    EXPECT_TRUE(isWorking());
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }, 60000));

    std::sort(gaps.begin(), gaps.end());
    const std::string spread = "gaps in ms: median " + std::to_string(gaps[gaps.size() / 2])
        + ", 90% under " + std::to_string(gaps[gaps.size() * 9 / 10]) + ", longest "
        + std::to_string(gaps.back());
    EXPECT_LT(gaps[gaps.size() / 2], 50) << spread;
    EXPECT_LT(gaps.back(), 1000) << spread;
    RecordProperty("gaps", spread);
}

TEST_F(UpdateTest, EnterOutsideTheEditorPressesUpdate)
{
    if (!fontsReady())
        return;
    editor->setPlainText(u"by enter"_s);
    useFonts->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return useFonts->hasFocus(); }));
    QTest::keyClick(useFonts, Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return isIdle() && isStyled(unitFormats(editor).back()); }));
    EXPECT_EQ(editor->toPlainText(), u"by enter"_s);
}

// ------------------------------------------------- undo

TEST_F(UpdateTest, UndoTakesBackTheRunInOneStepThenTheOriginalLines)
{
    if (!fontsReady())
        return;
    editor->setPlainText(u"ab\ncd"_s);
    control<QRadioButton>("rdoUpper")->click();
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
    ASSERT_EQ(editor->toPlainText(), u"ABCD"_s);

    editor->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), u"ABCD"_s);
    for (const QTextCharFormat &format : unitFormats(editor))
        EXPECT_FALSE(isStyled(format));

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->toPlainText(), u"ab\ncd"_s);
}

TEST_F(UpdateTest, UndoAndRedoKeysLeaveTheTextLaidOutAtTheEditorsWidth)
{
    if (!fontsReady())
        return;
    control<QRadioButton>("rdoRandSize")->click();
    // One paragraph long enough for the layout to be held.
    editor->setPlainText(longText(12000));
    pressUpdate();
    ASSERT_TRUE(runEventsUntil([this] { return isIdle(); }, 30000));
    const std::vector<QTextCharFormat> styled = unitFormats(editor);
    const QSizeF pageSize = editor->document()->pageSize();
    ASSERT_GT(pageSize.width(), 0);
    editor->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));

    const auto laidOutWithCaretInView = [&] {
        return editor->document()->pageSize() == pageSize
            && editor->document()->documentLayout()->documentSize().height() > 0
            && editor->viewport()->rect().contains(editor->cursorRect());
    };
    QTest::keySequence(editor, QKeySequence(QKeySequence::Undo));
    const std::vector<QTextCharFormat> undone = unitFormats(editor);
    EXPECT_EQ(std::find_if(undone.begin(), undone.end(), isStyled), undone.end());
    EXPECT_TRUE(laidOutWithCaretInView());

    QTest::keySequence(editor, QKeySequence(QKeySequence::Redo));
    EXPECT_TRUE(unitFormats(editor) == styled);
    EXPECT_TRUE(laidOutWithCaretInView());
}

TEST_F(UpdateTest, UpdateOverAStyledTextKeepsItOneUndoStepAway)
{
    if (!fontsReady())
        return;
    control<QRadioButton>("rdoRnd")->click();
    control<QRadioButton>("rdoRandSize")->click();
    editor->setPlainText(longText(2000));
    pressUpdate();
    ASSERT_TRUE(runEventsUntil([this] { return isIdle(); }, 30000));
    const QString text = editor->toPlainText();
    const std::vector<QTextCharFormat> styled = unitFormats(editor);

    pressUpdate();
    ASSERT_TRUE(runEventsUntil([this] { return isIdle(); }, 30000));
    ASSERT_NE(unitFormats(editor), styled);
    editor->undo(); // the run's formats
    editor->undo(); // the prepared text
    EXPECT_EQ(editor->toPlainText(), text);
    EXPECT_EQ(unitFormats(editor), styled);
}

TEST_F(UpdateTest, UndoReachesBackToTheLatestUpdateOnly)
{
    if (!fontsReady())
        return;
    editor->setPlainText(u"first\ntext"_s);
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
    editor->setPlainText(u"second\ntext"_s);
    editor->document()->clearUndoRedoStacks();
    editor->textCursor().insertText(u"typed "_s);
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));

    editor->undo(); // the run's formats
    editor->undo(); // the prepared text
    EXPECT_EQ(editor->toPlainText(), u"typed second\ntext"_s);
    // What came before the latest Update is no longer kept.
    EXPECT_FALSE(editor->document()->isUndoAvailable());
}

struct UndoAfterCancelRow
{
    const char *name;
    qsizetype length;
    // The bar's value at which Cancel is pressed; below 0 it is pressed
    // before the run's first step can have run.
    int cancelAt;
};

class UndoAfterCancelTest : public UpdateTest,
                            public testing::WithParamInterface<UndoAfterCancelRow>
{
};

TEST_P(UndoAfterCancelTest, FirstUndoTakesBackTheFontsTheSecondGivesBackTheStyledText)
{
    const UndoAfterCancelRow &row = GetParam();
    if (!fontsReady())
        return;
    control<QRadioButton>("rdoRnd")->click();
    control<QRadioButton>("rdoRandSize")->click();
    editor->setPlainText(longText(row.length));
    pressUpdate();
    ASSERT_TRUE(runEventsUntil([this] { return isIdle(); }, 300000));
    const QString text = editor->toPlainText();
    const std::vector<QTextCharFormat> styled = unitFormats(editor);

    if (row.cancelAt < 0) {
        redo->click();
        cancel->click();
    } else {
        pressUpdate();
        ASSERT_TRUE(runEventsUntil([&] { return bar->value() >= row.cancelAt; }, 300000));
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    ASSERT_TRUE(runEventsUntil([this] { return isIdle(); }, 60000));

    // Undo from the keyboard, wherever the end of the run left the focus.
    editor->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(editor->toPlainText(), text);
    const std::vector<QTextCharFormat> prepared = unitFormats(editor);
    const auto firstStyled = std::find_if(prepared.begin(), prepared.end(), isStyled);
    EXPECT_EQ(firstStyled, prepared.end())
        << "character " << (firstStyled - prepared.begin()) << " keeps the cancelled run's font";

    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(editor->toPlainText(), text);
    EXPECT_TRUE(unitFormats(editor) == styled);
}

INSTANTIATE_TEST_SUITE_P(Update, UndoAfterCancelTest,
    testing::Values(UndoAfterCancelRow { "BeforeTheFirstStep", 3000, -1 },
        UndoAfterCancelRow { "ShortTextHalfWay", 3000, 50 },
        UndoAfterCancelRow { "LongTextEarly", 60000, 5 },
        UndoAfterCancelRow { "LongTextNearTheEnd", 60000, 90 }),
    zindle::test::kRowName);

// ------------------------------------------------- shaping after a run

struct ShapingRow
{
    const char *name;
    const char16_t *styled; // the text the run styles
    const char16_t *typed; // typed at the end of the text after the run
};

// What Qt lays out for a paragraph: its glyphs, in order, and the number and
// widths of its lines, which kerning changes.
struct TParagraphLayout
{
    QList<quint32> glyphs;
    QList<qreal> lineWidths;
    bool operator==(const TParagraphLayout &other) const = default;
};

void PrintTo(const TParagraphLayout &layout, std::ostream *out)
{
    *out << layout.glyphs.size() << " glyphs";
    for (const qreal width : layout.lineWidths)
        *out << ", a line of " << width;
}

TParagraphLayout layoutOf(const QTextBlock &block)
{
    TParagraphLayout result;
    const QTextLayout *layout = block.layout();
    // A paragraph's layout gets its text from the document, so the range
    // is given: the default one is the layout's own, empty text.
    for (const QGlyphRun &run : layout->glyphRuns(0, block.length()))
        result.glyphs += run.glyphIndexes();
    for (int i = 0; i < layout->lineCount(); ++i)
        result.lineWidths.append(layout->lineAt(i).naturalTextWidth());
    return result;
}

class ShapingAfterRunTest : public UpdateTest, public testing::WithParamInterface<ShapingRow>
{
};

TEST_P(ShapingAfterRunTest, LaidOutAsTheSameTextInAFreshDocument)
{
    const ShapingRow &row = GetParam();
    selectFonts({ u"DejaVu Sans"_s });
    if (IsSkipped() || HasFatalFailure())
        return;
    control<QRadioButton>("rdoDontChange")->click();
    control<QRadioButton>("rdoSameSize")->click();
    fontSize->setText(u"30"_s);
    editor->setPlainText(QString::fromUtf16(row.styled));
    pressUpdate();
    ASSERT_TRUE(QTest::qWaitFor([this] { return isIdle(); }));
    const QString typed = QString::fromUtf16(row.typed);
    if (!typed.isEmpty()) {
        editor->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
        QTest::keyClick(editor, Qt::Key_End);
        // Key by key as a keyboard would; keyClicks takes ASCII only.
        for (const QChar character : typed)
            QTest::sendKeyEvent(
                QTest::Click, editor, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    const QString text = QString::fromUtf16(row.styled) + typed;
    ASSERT_EQ(editor->toPlainText(), text);

    // The same text in the same face and size, laid out at the same width.
    QTextDocument fresh;
    fresh.setDefaultFont(editor->document()->defaultFont());
    fresh.setTextWidth(editor->document()->textWidth());
    QTextCharFormat format;
    format.setFontFamilies({ u"DejaVu Sans"_s });
    format.setFontPointSize(30);
    QTextCursor(&fresh).insertText(text, format);
    fresh.size(); // lays the document out

    EXPECT_EQ(layoutOf(editor->document()->firstBlock()), layoutOf(fresh.firstBlock()));
}

INSTANTIATE_TEST_SUITE_P(Update, ShapingAfterRunTest,
    testing::Values(ShapingRow { "KerningPairs", u"AVAWAVAWAVAWA", u"" },
        ShapingRow { "Ligatures", u"ffi fl", u"" },
        ShapingRow { "ArabicTypedAfterALatinRun", u"abc ", u"\u0633\u0644\u0627\u0645" },
        ShapingRow { "LatinTypedAfterALatinRun", u"abc ", u"AVAWA ffi" }),
    zindle::test::kRowName);

// ------------------------------------------------- closing during a run

struct CloseRow
{
    const char *name;
    void (*close)(UpdateTest &test);
};

class CloseDuringRunTest : public UpdateTest, public testing::WithParamInterface<CloseRow>
{
public:
    static void doneClick(UpdateTest &test)
    {
        QTest::mouseClick(test.control<QPushButton>("cmdDone"), Qt::LeftButton);
    }
    static void closeBox(UpdateTest &test) { test.window->close(); }
};

TEST_P(CloseDuringRunTest, RunStopsBeforeTheWindowGoesAndSettingsAreSaved)
{
    if (!fontsReady())
        return;
    ASSERT_NO_FATAL_FAILURE(startLongRun(100000));
    GetParam().close(*this);
    ASSERT_TRUE(window->isHidden());
    // The run ended, and its end restored the window, before the close
    // completed: nothing is left to touch the controls.
    EXPECT_FALSE(editor->isHidden());
    EXPECT_TRUE(working->isHidden());
    EXPECT_TRUE(redo->isEnabled());
    EXPECT_FALSE(isStyled(unitFormats(editor).back()));
    QFile saved(settingsFolder.filePath(u"ZoroDad.ini"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    for (const QString &name : kDejaVu)
        EXPECT_TRUE(text.contains(name.toUtf8())) << name.toStdString();
    window.reset();
}

INSTANTIATE_TEST_SUITE_P(Update, CloseDuringRunTest,
    testing::Values(CloseRow { "DoneButton", &CloseDuringRunTest::doneClick },
        CloseRow { "CloseBox", &CloseDuringRunTest::closeBox }),
    zindle::test::kRowName);

TEST_F(UpdateTest, DestroyingTheWindowDuringARunIsSafe)
{
    if (!fontsReady())
        return;
    ASSERT_NO_FATAL_FAILURE(startLongRun(100000));
    const QPointer<QTextEdit> gone = editor;
    window.reset();
    EXPECT_TRUE(gone.isNull());
    // Whatever the worker still had queued finds nothing to touch.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

} // namespace zindle

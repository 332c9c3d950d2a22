// The size boxes through the real main window: typing with the key filter,
// spin steps with their focus moves, the corrections made when a box is left,
// the mode switch, and the conversion errors of boxes that hold no number.
// Also the spin button and the key filter's adapter on their own.
#include "beep.h"
#include "mainwindowfixture.h"
#include "messageboxes.h"
#include "numerickeyfilter.h"
#include "rownames.h"
#include "spinbutton.h"
#include "zindle.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

// Counts the beeps of refused keys in place of the system's sound.
class TBeepCounter final
{
public:
    // The new sound captures this, so the counter has to stay at one address for as long as it is
    // installed.
    TBeepCounter()
    {
        // setBeepSound() hands back the sound it replaces, which is kept so that the destructor
        // can put it back.
        FPrevious = setBeepSound([this] { ++FCount; });
    }
    // Puts the former sound back before FCount goes away; otherwise a later beep would call a
    // lambda holding a dead pointer.
    ~TBeepCounter() { setBeepSound(FPrevious); }
    // A copy would count nothing, since the installed lambda points at the first object, and its
    // destructor would put the former sound back too early.
    TBeepCounter(const TBeepCounter &) = delete;
    TBeepCounter &operator=(const TBeepCounter &) = delete;

    int count() const { return FCount; }

private:
    int FCount = 0;
    std::function<void()> FPrevious;
};

// The quotes hold the text that failed to convert, so an empty box gives two quotes with nothing
// between them.
const QString kEmptyError = u"'' is not a valid integer value."_s;

// Holds the main window's size controls for the tests and drives them with mouse and key events,
// so that the key filter and the focus rules run as they do for a user. Calls to setText() go
// round the filter on purpose, to set up sizes that typing would refuse.
class SizeFieldsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // The lookups below dereference window, so both the base set-up and startWindow() have to
        // come before them.
        MainWindowFixture::SetUp();
        startWindow();
        txtFontSize = controlOf<QLineEdit>(*window, "txtFontSize");
        txtMinFont = controlOf<QLineEdit>(*window, "txtMinFont");
        spnButton = controlOf<TSpinButton>(*window, "spnButton");
        spnMinFont = controlOf<TSpinButton>(*window, "spnMinFont");
        rdoSameSize = controlOf<QRadioButton>(*window, "rdoSameSize");
        rdoRandSize = controlOf<QRadioButton>(*window, "rdoRandSize");
        pnlFont = controlOf<QWidget>(*window, "pnlFont");
        pnlMin = controlOf<QWidget>(*window, "pnlMin");
        lblFontSize = controlOf<QLabel>(*window, "lblFontSize");
        cmdRedo = controlOf<QPushButton>(*window, "cmdRedo");
    }

    // Clicks a control where a user would, moving the focus as a click does.
    void click(QWidget *control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Waits for the focus, since keys sent before it arrives could miss the box's focus rules. A
    // failed assertion here ends this helper but not the calling test.
    void focus(QLineEdit *box)
    {
        click(box);
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    }

    // Leaves a box the way a user does, by the Tab key.
    void leave(QLineEdit *box)
    {
        // Without the focus in the box, Tab would not run its exit rule and the checks after it
        // would prove nothing.
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Tab);
        activate();
        ASSERT_FALSE(box->hasFocus());
    }

    // Puts the caret at the end of box, or selects all of it, then types.
    void typeAtEnd(QLineEdit *box, const char *keys)
    {
        // The click puts the caret wherever the pointer lands, so End is needed to make the typing
        // position certain.
        focus(box);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }
    void typeOver(QLineEdit *box, const char *keys)
    {
        focus(box);
        // End followed by Shift+Home selects the whole text wherever the click left the caret, and
        // the first character typed then replaces it.
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }
    // Deletes through the key filter, one Backspace at a time. The box must accept Backspace,
    // because the loop ends only on empty text: with an empty minimum in random-size mode the
    // maximum box refuses it and the loop would not end.
    void empty(QLineEdit *box)
    {
        focus(box);
        QTest::keyClick(box, Qt::Key_End);
        while (!box->text().isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
    }

    // One step, pressing and releasing a half of a spin button.
    void step(TSpinButton *spin, bool up)
    {
        // Three pixels from the top edge lies in the up half and three from the bottom in the down
        // half, whatever the button's height.
        const QPoint where(spin->width() / 2, up ? 3 : spin->height() - 3);
        QTest::mousePress(spin, Qt::LeftButton, {}, where);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, where);
        activate();
    }

    // Goes through a real click, so the rows move and the minimum is corrected. Values a test
    // wants judged by the switch must be set before this call.
    void randomSizes() { click(rdoRandSize); }

    // gtest builds a new fixture object for each test, so the count starts at 0 every time.
    TBeepCounter beeps;
    // These pointers are borrowed from the window and are null until SetUp() has looked them up.
    QLineEdit *txtFontSize = nullptr;
    QLineEdit *txtMinFont = nullptr;
    TSpinButton *spnButton = nullptr;
    TSpinButton *spnMinFont = nullptr;
    QRadioButton *rdoSameSize = nullptr;
    QRadioButton *rdoRandSize = nullptr;
    QWidget *pnlFont = nullptr;
    QWidget *pnlMin = nullptr;
    QLabel *lblFontSize = nullptr;
    QPushButton *cmdRedo = nullptr;
};

// ----------------------------------------------------------------- layout

TEST_F(SizeFieldsTest, ShownInSameSizeMode)
{
    // Other tests build on this starting state: same-size mode with 10 in the font size box.
    EXPECT_TRUE(rdoSameSize->isChecked());
    EXPECT_EQ(pnlFont->y(), 75);
    EXPECT_FALSE(pnlMin->isVisible());
    EXPECT_EQ(lblFontSize->text(), u"Font Size"_s);
    EXPECT_EQ(txtFontSize->text(), u"10"_s);
}

TEST_F(SizeFieldsTest, SwitchingModesMovesRowsAndCorrectsMinimum)
{
    // A minimum of 20 over a maximum of 12 breaks the order of the two, so the switch has
    // something to correct. It brings the minimum down to 12 and leaves the maximum as it is.
    txtMinFont->setText(u"20"_s);
    txtFontSize->setText(u"12"_s);
    randomSizes();
    EXPECT_EQ(txtMinFont->text(), u"12"_s);
    EXPECT_EQ(txtFontSize->text(), u"12"_s);
    EXPECT_EQ(lblFontSize->text(), u"Maximum Font Size"_s);
    EXPECT_TRUE(pnlMin->isVisible());
    // Two rows stand at 60 and 90; a single row stands midway between them, at 75.
    EXPECT_EQ(pnlMin->y(), 90);
    EXPECT_EQ(pnlFont->y(), 60);

    // The way back corrects neither box: 7 and 12 both survive, although the minimum is now
    // hidden.
    txtMinFont->setText(u"7"_s);
    click(rdoSameSize);
    EXPECT_FALSE(pnlMin->isVisible());
    EXPECT_EQ(pnlFont->y(), 75);
    EXPECT_EQ(lblFontSize->text(), u"Font Size"_s);
    EXPECT_EQ(txtFontSize->text(), u"12"_s);
    EXPECT_EQ(txtMinFont->text(), u"7"_s);
}

TEST_F(SizeFieldsTest, MaximumBelowFiveWinsOverTheRaiseToFive)
{
    // The switch brings the minimum of 10 down to the maximum, 4.
    txtFontSize->setText(u"4"_s);
    txtMinFont->setText(u"10"_s);
    randomSizes();
    EXPECT_EQ(txtMinFont->text(), u"4"_s);
    // Leaving the box raises a minimum below 5 to 5, but here 5 would pass the maximum of 4, so
    // the maximum has the last word and 4 stays.
    focus(txtMinFont);
    leave(txtMinFont);
    EXPECT_EQ(txtMinFont->text(), u"4"_s);
    EXPECT_EQ(txtFontSize->text(), u"4"_s);
}

TEST_F(SizeFieldsTest, LayoutRuleStopsAtEmptyMinimumWithRowsMoved)
{
    // Stands before the switch, so that it is already in place when the error box comes up.
    TMessageBoxes errors;
    // The switch moves the rows, then reads the minimum, then sets the caption. The empty text
    // fails in the middle step, which is why the checks below find the rows at their new places
    // under the old caption.
    txtMinFont->setText(QString());
    randomSizes();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.texts().empty(); }));
    EXPECT_EQ(errors.texts().front(), kEmptyError);
    EXPECT_TRUE(pnlMin->isVisible());
    EXPECT_EQ(pnlMin->y(), 90);
    EXPECT_EQ(pnlFont->y(), 60);
    EXPECT_EQ(lblFontSize->text(), u"Font Size"_s) << "the caption comes after the reading";
}

// ----------------------------------------------------------------- typing

TEST_F(SizeFieldsTest, SameSizeEmptyBoxTakesZeroAndSteps)
{
    // In same-size mode neither typing nor leaving the box enforces the lower limit of 5, so a 0
    // stays.
    empty(txtFontSize);
    QTest::keyClicks(txtFontSize, u"0"_s);
    EXPECT_EQ(txtFontSize->text(), u"0"_s);
    leave(txtFontSize);
    EXPECT_EQ(txtFontSize->text(), u"0"_s);
    // An up step is held against the upper limit alone: 0 + 1 = 1 is not above 100, so 1 stands
    // although it is below 5.
    step(spnButton, true);
    EXPECT_EQ(txtFontSize->text(), u"1"_s);
    // A down step is held against the lower limit: 0 - 1 = -1 is below 5, so the box jumps up to
    // 5.
    txtFontSize->setText(u"0"_s);
    step(spnButton, false);
    EXPECT_EQ(txtFontSize->text(), u"5"_s);
    EXPECT_EQ(beeps.count(), 0);
}

TEST_F(SizeFieldsTest, SameSizeTypingOverSelection)
{
    // The 2 has to replace the selected 10; judged as an addition to it, the result would be 102
    // or 210 and the key would be refused.
    typeOver(txtFontSize, "2");
    EXPECT_EQ(txtFontSize->text(), u"2"_s);
    leave(txtFontSize);
    EXPECT_EQ(txtFontSize->text(), u"2"_s);
}

// Entering a box by Tab must not select its text: a digit typed next would
// replace the whole size instead of going where the caret stood.
TEST_F(SizeFieldsTest, TabIntoBoxKeepsTextUnselected)
{
    focus(txtFontSize);
    // With the caret in front of 10, a typed 0 gives 010 if the caret is kept, but a lone 0 if the
    // text was selected on entry.
    QTest::keyClick(txtFontSize, Qt::Key_Home);
    leave(txtFontSize);
    // The focus reason matters: QLineEdit selects its text when the focus comes by Tab, so a plain
    // setFocus() would not try the case.
    txtFontSize->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([this] { return txtFontSize->hasFocus(); }));
    EXPECT_FALSE(txtFontSize->hasSelectedText());
    QTest::keyClicks(txtFontSize, u"0"_s);
    EXPECT_EQ(txtFontSize->text(), u"010"_s);
}

TEST_F(SizeFieldsTest, SameSizeDigitsUpToHundred)
{
    // 100 is the upper limit itself and still allowed, so this key makes no beep.
    typeAtEnd(txtFontSize, "0");
    EXPECT_EQ(txtFontSize->text(), u"100"_s);
    EXPECT_EQ(beeps.count(), 0);
    // One more 0 would make 1000; the key is dropped and beeps once.
    QTest::keyClicks(txtFontSize, u"0"_s);
    EXPECT_EQ(txtFontSize->text(), u"100"_s);
    EXPECT_EQ(beeps.count(), 1);
    QTest::keyClick(txtFontSize, Qt::Key_Backspace);
    QTest::keyClicks(txtFontSize, u"1"_s);
    EXPECT_EQ(txtFontSize->text(), u"10"_s) << "101 is above 100";
    EXPECT_EQ(beeps.count(), 2);
}

struct RefusedKeyRow
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Adds WithParamInterface and not TestWithParam, because the fixture already brings in
// testing::Test and a second copy of that base would be ambiguous.
class SizeBoxRefusedKeyTest : public SizeFieldsTest,
                              public testing::WithParamInterface<RefusedKeyRow>
{
};

TEST_P(SizeBoxRefusedKeyTest, BeepsAndLeavesTheBoxAlone)
{
    // 55 is a size the box could hold, so a paste that got through would show up in the text and
    // not be turned down for its value.
    QApplication::clipboard()->setText(u"55"_s);
    focus(txtFontSize);
    QTest::keyClick(txtFontSize, Qt::Key_End);
    // The whole text is selected so that a cut, a paste or an accepted character would visibly
    // change it. Ctrl+C changes no text in any case, so there the beep is the telling check.
    QTest::keyClick(txtFontSize, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(txtFontSize, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(txtFontSize->text(), u"10"_s);
    EXPECT_EQ(beeps.count(), 1);
}

const RefusedKeyRow kRefusedKeys[] = {
    { "CtrlC", Qt::Key_C, Qt::ControlModifier },
    { "CtrlV", Qt::Key_V, Qt::ControlModifier },
    { "CtrlX", Qt::Key_X, Qt::ControlModifier },
    { "CtrlZ", Qt::Key_Z, Qt::ControlModifier },
    { "Letter", Qt::Key_A, Qt::NoModifier },
    { "Blank", Qt::Key_Space, Qt::NoModifier },
    { "Minus", Qt::Key_Minus, Qt::NoModifier },
    { "FullStop", Qt::Key_Period, Qt::NoModifier },
    { "Comma", Qt::Key_Comma, Qt::NoModifier },
};

// The last argument makes the test names, which gtest requires to be unique and built from
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, SizeBoxRefusedKeyTest, testing::ValuesIn(kRefusedKeys), zindle::test::kRowName);

TEST_F(SizeFieldsTest, CtrlVPastesNothing)
{
    // With an empty box and an allowed size on the clipboard, neither length nor range can be the
    // reason for the refusal; the key itself is.
    QApplication::clipboard()->setText(u"7"_s);
    empty(txtFontSize);
    QTest::keyClick(txtFontSize, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txtFontSize->text(), QString());
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(SizeFieldsTest, EnterPressesUpdateAndInsertsNothing)
{
    TMessageBoxes boxes;
    // The spy has to be connected before the key goes out, as it records only signals sent after
    // that.
    QSignalSpy pressed(cmdRedo, &QPushButton::clicked);
    focus(txtFontSize);
    QTest::keyClick(txtFontSize, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(txtFontSize->text(), u"10"_s);
}

// In random-size mode a box may hold a size out of its bounds while it is
// typed; leaving the box brings it back.
struct LeaveRow
{
    const char *name;
    const char *box;
    // Must be a text the key filter lets through after a full selection, since the test first
    // checks that it arrived whole.
    const char *typed;
    const char16_t *afterLeaving;
};

class LeaveBoxTest : public SizeFieldsTest, public testing::WithParamInterface<LeaveRow>
{
};

TEST_P(LeaveBoxTest, RandomSizeTypedOutOfBoundsComesBackOnLeaving)
{
    const LeaveRow &row = GetParam();
    randomSizes();
    // Any name other than txtMinFont picks the maximum box.
    QLineEdit *box = qstrcmp(row.box, "txtMinFont") == 0 ? txtMinFont : txtFontSize;
    typeOver(box, row.typed);
    EXPECT_EQ(box->text(), QString::fromLatin1(row.typed));
    leave(box);
    EXPECT_EQ(box->text(), QString::fromUtf16(row.afterLeaving));
}

// The maximum of 3 rises to the starting minimum, 10. The minimum of 3 rises to 5, which is below
// the starting maximum of 10 and so is not cut back.
INSTANTIATE_TEST_SUITE_P(Boxes, LeaveBoxTest,
    testing::Values(LeaveRow { "MaximumBelowMinimum", "txtFontSize", "3", u"10" },
        LeaveRow { "MinimumBelowFive", "txtMinFont", "3", u"5" }),
    zindle::test::kRowName);

TEST_F(SizeFieldsTest, RandomMinimumKeptToMaximumWhileTyping)
{
    // With a maximum of 50, the keys 5 and 1 are judged by the value they would make: 5 is let in,
    // while 51 is above the limit and beeps.
    txtFontSize->setText(u"50"_s);
    randomSizes();
    empty(txtMinFont);
    QTest::keyClicks(txtMinFont, u"5"_s);
    EXPECT_EQ(beeps.count(), 0);
    QTest::keyClicks(txtMinFont, u"1"_s);
    EXPECT_EQ(txtMinFont->text(), u"5"_s);
    EXPECT_EQ(beeps.count(), 1);

    // The maximum changes while the minimum box keeps the focus, and the next key must already be
    // judged by the new value.
    txtFontSize->setText(u"7"_s);
    QTest::keyClicks(txtMinFont, u"0"_s);
    EXPECT_EQ(txtMinFont->text(), u"5"_s) << "MaxLength is 1 for a maximum of 7";
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(SizeFieldsTest, NegativeMinimumAllowsMinusInMaximum)
{
    // The switch only lowers a minimum that is above the maximum. The raise to 5 comes on leaving
    // the minimum box, which is not entered here, so -30 lasts and opens the maximum to negative
    // sizes.
    txtMinFont->setText(u"-30"_s);
    randomSizes();
    empty(txtFontSize);
    // The minus is let in alone, before it makes a number, and -2 is then above the minimum of
    // -30.
    QTest::keyClicks(txtFontSize, u"-2"_s);
    EXPECT_EQ(txtFontSize->text(), u"-2"_s);
    EXPECT_EQ(beeps.count(), 0);
    txtFontSize->setText(u"-3"_s);
    QTest::keyClick(txtFontSize, Qt::Key_End);
    QTest::keyClicks(txtFontSize, u"5"_s);
    EXPECT_EQ(txtFontSize->text(), u"-3"_s) << "-35 is below the minimum -30";
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(SizeFieldsTest, EmptyMinimumReportedOnLeavingAndOnEveryKeyInMaximum)
{
    TMessageBoxes errors;
    randomSizes();
    empty(txtMinFont);
    // Sends Tab directly and not through leave(), because the error box comes up while the focus
    // moves.
    QTest::keyClick(txtMinFont, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.texts().size() == 1; }));
    activate();
    EXPECT_EQ(errors.texts().at(0), kEmptyError);
    EXPECT_EQ(txtMinFont->text(), QString());

    focus(txtFontSize);
    QTest::keyClick(txtFontSize, Qt::Key_End);
    // The filter reads the minimum to judge a key in the maximum box. The empty text fails to
    // convert, so the key is dropped with an error box and no beep; Backspace below meets the same
    // end.
    QTest::keyClick(txtFontSize, Qt::Key_5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.texts().size() == 2; }));
    activate();
    QTest::keyClick(txtFontSize, Qt::Key_Backspace);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.texts().size() == 3; }));
    activate();
    EXPECT_EQ(errors.texts().at(1), kEmptyError);
    EXPECT_EQ(errors.texts().at(2), kEmptyError);
    EXPECT_EQ(txtFontSize->text(), u"10"_s) << "nothing inserted, nothing deleted";
    EXPECT_EQ(beeps.count(), 0);
    EXPECT_EQ(txtMinFont->text(), QString());
}

TEST_F(SizeFieldsTest, ShiftInsertPasteIsNotJudged)
{
    QApplication::clipboard()->setText(u"abc"_s);
    empty(txtFontSize);
    // Shift+Insert types no character, so the filter passes it on and the line edit's own paste
    // puts in even letters.
    QTest::keyClick(txtFontSize, Qt::Key_Insert, Qt::ShiftModifier);
    if (txtFontSize->text().isEmpty())
        GTEST_SKIP() << "this platform theme binds no paste to Shift+Insert";
    EXPECT_EQ(txtFontSize->text(), u"abc"_s);
    EXPECT_EQ(beeps.count(), 0);
}

// Text reaches a box only through its key filter: a dragged word is not
// taken, and it stays where it was dragged from.
TEST_F(SizeFieldsTest, DroppedTextIsRefused)
{
    QMimeData data;
    data.setText(u"Put"_s);
    const QPoint where(txtFontSize->width() / 2, txtFontSize->height() / 2);
    QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(txtFontSize, &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDragMoveEvent move(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(txtFontSize, &move);
    EXPECT_FALSE(move.isAccepted());
    QDropEvent drop(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(txtFontSize, &drop);
    EXPECT_FALSE(drop.isAccepted()) << "a move would take the word out of the editor";
    EXPECT_EQ(txtFontSize->text(), u"10"_s);
    EXPECT_FALSE(txtFontSize->acceptDrops());
}

// The X11 primary selection pastes on a middle click, past the key filter.
TEST_F(SizeFieldsTest, MiddleClickPastesNothing)
{
    // Has to be asked first, since platforms without a primary selection would pass the check with
    // nothing tried.
    QClipboard *clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform has no primary selection";
    clipboard->setText(u"Put"_s, QClipboard::Selection);
    QTest::mouseClick(txtFontSize, Qt::MiddleButton);
    EXPECT_EQ(txtFontSize->text(), u"10"_s);
}

// ------------------------------------------------------------- spin steps

struct SpinRow
{
    const char *name;
    // The values are set before the mode, so the switch's correction runs on them. The random rows
    // keep the minimum at or below the maximum, and so reach the step unchanged.
    bool random;
    const char *spin;
    bool up;
    // The sizes are texts and not numbers so that a row can start from an empty box.
    const char *fontSize;
    const char *minFont;
    // Both boxes are checked after the step, so a step that touched the wrong one is caught too.
    const char *expectedFontSize;
    const char *expectedMinFont;
};

class SpinStepTest : public SizeFieldsTest, public testing::WithParamInterface<SpinRow>
{
};

TEST_P(SpinStepTest, StepsWithinItsLimit)
{
    const SpinRow &c = GetParam();
    txtFontSize->setText(QString::fromLatin1(c.fontSize));
    txtMinFont->setText(QString::fromLatin1(c.minFont));
    if (c.random)
        randomSizes();
    step(controlOf<TSpinButton>(*window, c.spin), c.up);
    EXPECT_EQ(txtFontSize->text(), QString::fromLatin1(c.expectedFontSize));
    EXPECT_EQ(txtMinFont->text(), QString::fromLatin1(c.expectedMinFont));
    EXPECT_EQ(QApplication::focusWidget(), window.get()) << "the window takes the focus";
}

// Each direction has its own limit: from 150, up gives 151, which is cut to 100, while down gives
// 149, which stays because only the lower limit counts there. In same-size mode an empty box steps
// as 0 and reports no error.
const SpinRow kSpinCases[] = {
    { "SameUpAtHundredStays", false, "spnButton", true, "100", "10", "100", "10" },
    { "SameDownAtFiveStays", false, "spnButton", false, "5", "10", "5", "10" },
    { "SameUpFrom150", false, "spnButton", true, "150", "10", "100", "10" },
    { "SameDownFrom150", false, "spnButton", false, "150", "10", "149", "10" },
    { "SameUpFromEmpty", false, "spnButton", true, "", "10", "1", "10" },
    { "RandomMinimumUpAtMaximumStays", true, "spnMinFont", true, "20", "20", "20", "20" },
    { "RandomMaximumDownAtMinimumStays", true, "spnButton", false, "20", "20", "20", "20" },
    { "RandomMinimumUp", true, "spnMinFont", true, "20", "10", "20", "11" },
    { "RandomMinimumDownAtFiveStays", true, "spnMinFont", false, "20", "5", "20", "5" },
    { "RandomMaximumUp", true, "spnButton", true, "20", "10", "21", "10" },
    { "RandomMaximumDown", true, "spnButton", false, "20", "10", "19", "10" },
};

INSTANTIATE_TEST_SUITE_P(
    Steps, SpinStepTest, testing::ValuesIn(kSpinCases), zindle::test::kRowName);

TEST_F(SizeFieldsTest, SpinPressLeavesTheFocusedBoxFirst)
{
    randomSizes();
    // The maximum of 3 is below the minimum of 10 and stays so until the box is left.
    typeOver(txtFontSize, "3");
    ASSERT_EQ(txtFontSize->text(), u"3"_s);
    // The press takes the focus from the maximum box, whose exit rule raises 3 to 10. The step
    // then tries 10 + 1 = 11 against that 10; with the step first, the limit would have been 3.
    step(spnMinFont, true);
    EXPECT_EQ(txtFontSize->text(), u"10"_s) << "the maximum's exit rule ran before the step";
    EXPECT_EQ(txtMinFont->text(), u"10"_s) << "11 is above the limit 10";
}

TEST_F(SizeFieldsTest, SpinStepStopsAtAnEmptyOtherBox)
{
    TMessageBoxes errors;
    randomSizes();
    txtFontSize->setText(QString());
    // A step of the minimum needs the maximum as its limit. The empty box cannot be read, so the
    // error is shown and the minimum keeps its 10.
    step(spnMinFont, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.texts().size() == 1; }));
    EXPECT_EQ(errors.texts().at(0), kEmptyError);
    EXPECT_EQ(txtMinFont->text(), u"10"_s);

    // Away from the minimum box first, so that only the step reads it.
    txtFontSize->setText(u"20"_s);
    // The mode is already on, so this click serves to move the focus.
    click(rdoRandSize);
    txtMinFont->setText(QString());
    step(spnButton, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.texts().size() == 2; }));
    EXPECT_EQ(txtFontSize->text(), u"20"_s);
}

TEST_F(SizeFieldsTest, ReleaseTakenByErrorBoxEndsThePress)
{
    randomSizes();
    empty(txtMinFont);
    // The user lets go while the error box is up: the main window is blocked
    // and never sees the release.
    const QPoint down(spnButton->width() / 2, spnButton->height() - 3);
    TMessageBoxes boxes;
    // Set before the press because the error box comes up inside it: mousePress() returns only
    // once the box is gone, so a release sent after it would come too late.
    boxes.onShown(
        [&](QMessageBox *, int) { QTest::mouseRelease(spnButton, Qt::LeftButton, {}, down); });
    QTest::mousePress(spnButton, Qt::LeftButton, {}, down);
    EXPECT_EQ(boxes.seen().size(), 1u) << "leaving the empty minimum box is reported";
    EXPECT_EQ(txtFontSize->text(), u"10"_s) << "no step after the press was cut short";
    // A button left down in Qt's state would also carry over into the tests that run after this
    // one.
    EXPECT_FALSE(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
}

// A press on an option button moves the focus first; leaving the empty
// minimum box shows the error box, which takes the press's release. The
// button must not stay pressed, so that the next Esc closes as usual.
TEST_F(SizeFieldsTest, ReleaseTakenByErrorBoxLeavesNoButtonPressed)
{
    randomSizes();
    empty(txtMinFont);
    TMessageBoxes boxes;
    // Only the first box sends the release, as the button was pressed once.
    boxes.onShown([&](QMessageBox *, int index) {
        if (index == 0)
            QTest::mouseRelease(rdoSameSize, Qt::LeftButton);
    });
    QTest::mousePress(rdoSameSize, Qt::LeftButton);
    ASSERT_EQ(boxes.seen().size(), 1u) << "leaving the empty minimum box is reported";
    // Waits up to two seconds, so the button may be let up after the press has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rdoSameSize->isDown(); }, 2000))
        << "the button stays drawn pressed";
    EXPECT_TRUE(rdoRandSize->isChecked()) << "a press cut short is no click";

    activate();
    // The spy starts after the error box is closed, so it counts the Esc sent below and nothing
    // earlier.
    QSignalSpy done(controlOf<QPushButton>(*window, "cmdDone"), &QPushButton::clicked);
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_EQ(done.size(), 1) << "Esc pressed Done";
}

TEST_F(SizeFieldsTest, HeldSpinButtonRepeats)
{
    const QPoint up(spnButton->width() / 2, 3);
    QTest::mousePress(spnButton, Qt::LeftButton, {}, up);
    EXPECT_EQ(txtFontSize->text(), u"11"_s) << "the first step comes with the press";
    EXPECT_TRUE(QTest::qWaitFor([&] { return txtFontSize->text() == u"14"_s; }));
    QTest::mouseRelease(spnButton, Qt::LeftButton, {}, up);
    // Read after the release, as the repeats may have gone past 14 by then. The short press that
    // follows must add exactly 1, which shows that the earlier repeat has ended.
    const QString released = txtFontSize->text();
    QTest::mousePress(spnButton, Qt::LeftButton, {}, up);
    QTest::mouseRelease(spnButton, Qt::LeftButton, {}, up);
    EXPECT_EQ(txtFontSize->text().toInt(), released.toInt() + 1);
}

// ------------------------------------------------- the parts on their own

TEST(SpinButton, FocusMovesIntoItsBoxBeforeTheClick)
{
    QWidget form;
    // The form owns its children and deletes them with itself; they are made before show(), so
    // they appear with it.
    auto *box = new QLineEdit(&form);
    auto *other = new QLineEdit(&form);
    auto *spin = new TSpinButton(&form);
    spin->setGeometry(100, 0, 20, 25);
    spin->setFocusControl(box);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus starts in another box, so finding it in the spin button's own box at the click
    // proves that the press moved it.
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([other] { return other->hasFocus(); }));

    // Gets one entry per click signal, so its size shows that there was exactly one and the entry
    // shows where the focus was at that moment.
    std::vector<bool> focusedAtClick;
    QObject::connect(
        spin, &TSpinButton::downClick, [&] { focusedAtClick.push_back(box->hasFocus()); });
    // At a height of 25, y = 22 lies in the lower half, so this is a down step.
    QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(10, 22));
    QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(10, 22));
    ASSERT_EQ(focusedAtClick.size(), 1u);
    EXPECT_TRUE(focusedAtClick.front());
    EXPECT_EQ(spin->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(spin->hasFocus());
}

TEST(SpinButton, WithoutFocusControlStillClicks)
{
    // No focus control is set here, so the press has no box to move the focus to and must still
    // send its click.
    TSpinButton spin;
    spin.resize(20, 25);
    spin.show();
    QSignalSpy ups(&spin, &TSpinButton::upClick);
    QSignalSpy downs(&spin, &TSpinButton::downClick);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, QPoint(10, 2));
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(downs.count(), 0);
}

struct TypedRow
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char16_t *text;
    // Empty for keys that type no character and so are not the filter's to judge.
    std::optional<int> expected;
};

// Needs no main window, as typedCharacter() is static and works from the event alone.
class TypedCharacterTest : public testing::TestWithParam<TypedRow>
{
};

TEST_P(TypedCharacterTest, AsTheFilterSeesIt)
{
    const TypedRow &c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
    const std::optional<quint8> typed = TNumericKeyFilter::typedCharacter(&event);
    // Stops here on a mismatch, so that below both optionals hold a value or neither does.
    ASSERT_EQ(typed.has_value(), c.expected.has_value());
    if (typed) {
        EXPECT_EQ(*typed, *c.expected);
    }
}

// A Ctrl+letter becomes the letter's place in the alphabet, with or without text in the event: C
// is 3, V is 22, Z is 26. Some keys are told by their code and not their text: Delete carries
// 0x7f, which is 127, yet types nothing, while Ctrl+Backspace has no text and gives 127. A
// character outside Latin-1 turns into a question mark, which is no digit.
const TypedRow kTypedCases[] = {
    { "Digit", Qt::Key_5, Qt::NoModifier, u"5", '5' },
    { "KeypadDigit", Qt::Key_5, Qt::KeypadModifier, u"5", '5' },
    { "Backspace", Qt::Key_Backspace, Qt::NoModifier, u"\b", 8 },
    { "CtrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, u"", 127 },
    { "Enter", Qt::Key_Return, Qt::NoModifier, u"\r", 13 },
    { "KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", 13 },
    { "CtrlEnter", Qt::Key_Return, Qt::ControlModifier, u"", 10 },
    { "CtrlCWithoutText", Qt::Key_C, Qt::ControlModifier, u"", 3 },
    { "CtrlVWithText", Qt::Key_V, Qt::ControlModifier, u"\x16", 22 },
    { "CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"", 26 },
    { "Latin1Letter", Qt::Key_Eacute, Qt::NoModifier, u"\u00e9", 0xE9 },
    { "EuroSignUnmappable", Qt::Key_unknown, Qt::NoModifier, u"\u20ac", '?' },
    { "DeleteTypesNothing", Qt::Key_Delete, Qt::NoModifier, u"\x7f", std::nullopt },
    { "TabBelongsToWindow", Qt::Key_Tab, Qt::NoModifier, u"\t", std::nullopt },
    { "EscapeBelongsToWindow", Qt::Key_Escape, Qt::NoModifier, u"\x1b", std::nullopt },
    { "ShiftInsertTypesNothing", Qt::Key_Insert, Qt::ShiftModifier, u"", std::nullopt },
    { "ArrowTypesNothing", Qt::Key_Left, Qt::NoModifier, u"", std::nullopt },
};

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacterTest, testing::ValuesIn(kTypedCases), zindle::test::kRowName);

} // namespace

} // namespace zindle

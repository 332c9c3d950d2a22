// The main window as made and shown: its controls, layout, keyboard, the
// editor's menu and its clipboard commands.
#include "designedgeometry.h"
#include "fontfamilies.h"
#include "fontlistbox.h"
#include "fontnameorder.h"
#include "mainwindowfixture.h"
#include "messageboxes.h"
#include "rownames.h"
#include "rtfclipboardformat.h"
#include "zindle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// Returns the text a control shows, trying one Qt type after another. The button branch covers
// push, radio and tool buttons alike, since they share QAbstractButton. Any other kind of object,
// and a null pointer, gives an empty string. The text comes back as set, with the & of a mnemonic
// still in it.
QString captionOf(const QObject *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (auto *editor = qobject_cast<const QTextEdit *>(control))
        return editor->toPlainText();
    if (auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    return {};
}

// Base for the tests that need a started window. The parameterized classes below derive from it
// together with WithParamInterface rather than TestWithParam, which would bring in testing::Test a
// second time.
class MainWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up before the window is started. A class that overrides SetUp
        // again has to call this one before it looks up controls, as EditorMenuTest does.
        MainWindowFixture::SetUp();
        startWindow();
    }

    // Puts the focus on a control and waits until it has it.
    void focus(QWidget *control)
    {
        // Focus may arrive only after the window system has answered, so the helper waits for it
        // instead of reading it at once. A failed assertion here marks the test as failed but
        // returns from this helper only.
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([control] { return control->hasFocus(); }));
    }
};

// ---------------------------------------------------------------- controls

// The controls of the design (those with a name of their own, not the parts
// Qt makes inside a list or a box) that the user can see.
QList<QWidget *> shownControls(const QWidget *parent)
{
    // Only direct children are taken, because a child's geometry is given in its parent's
    // coordinates and can be compared only with that parent and its siblings. isVisible() is also
    // false for a child of a hidden parent, so the contents of hidden panels drop out.
    QList<QWidget *> controls;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->objectName().isEmpty()
            && !child->objectName().startsWith(u"qt_"_s))
            controls.append(child);
    }
    return controls;
}

// Every control shows whole, inside the group or panel that holds it, and no
// control hides part of another.
TEST_F(MainWindowTest, EveryShownControlLiesInsideItsParentAndClearOfTheOthers)
{
    // The list serves as a queue for a walk level by level: each parent is taken from the front
    // and its shown controls are appended as parents to come. The walk ends when the last controls
    // have no shown controls of their own.
    QList<QWidget *> parents { window.get() };
    int checked = 0;
    while (!parents.isEmpty()) {
        const QWidget *parent = parents.takeFirst();
        const QList<QWidget *> controls = shownControls(parent);
        for (QWidget *control : controls) {
            EXPECT_TRUE(parent->rect().contains(control->geometry())) << qPrintable(
                control->objectName()) << " sticks out of " << qPrintable(parent->objectName());
            for (QWidget *other : controls) {
                // A control always intersects itself, so it is left out. Each pair is met twice,
                // once from either side, so one overlap is reported under both names.
                if (other == control)
                    continue;
                EXPECT_FALSE(control->geometry().intersects(other->geometry())) << qPrintable(
                    control->objectName()) << " overlaps " << qPrintable(other->objectName());
            }
            parents.append(control);
            ++checked;
        }
    }
    // Without this lower bound the test would pass on a window in which no control was found, as
    // the loops would then check nothing.
    EXPECT_GE(checked, 25) << "the window shows too few controls";
}

// The window's form: the sizes it gives are the window's own.
const QString kForm = QStringLiteral(ZINDLE_SOURCE_DIR "/src/ui/zindle.ui");

TEST_F(MainWindowTest, WindowIsAFixedSizeWindowWithoutMaximizeBox)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zindle!!"));
    // The expected size is read from the form by object name, so a redesign of the form needs no
    // new number here. The assertion has to come before value(), which gives a default rectangle
    // for a missing key.
    const QHash<QString, QRect> designed = designedGeometries(kForm);
    ASSERT_TRUE(designed.contains(u"frmZindle"_s)) << "the form cannot be read";
    EXPECT_EQ(window->size(), designed.value(u"frmZindle"_s).size());
    // Equal minimum, maximum and current sizes are what make the window fixed: it can be neither
    // dragged larger nor smaller.
    EXPECT_EQ(window->minimumSize(), window->size());
    EXPECT_EQ(window->maximumSize(), window->size());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowSystemMenuHint);
}

TEST_F(MainWindowTest, WindowIsCentredWhenFirstShown)
{
    // The available geometry leaves out space the desktop reserves, such as a task bar. With its
    // centre at x = 960, a window centre at 952 gives an offset of -8 and passes, while 949 gives
    // -11 and fails.
    const QRect screen = window->screen()->availableGeometry();
    // The platform's frame may shift the client area by a few pixels.
    const QPoint offset = window->geometry().center() - screen.center();
    EXPECT_LE(std::abs(offset.x()), 10) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 30) << offset.y();
}

TEST_F(MainWindowTest, AsMadeTheOptionsAreTheDesignsAndTheWorkingGroupIsHidden)
{
    EXPECT_TRUE(control<QRadioButton>("rdoSameSize")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("rdoCycle")->isChecked());
    EXPECT_FALSE(control<QGroupBox>("grpWorking")->isVisible());
    EXPECT_TRUE(control<QTextEdit>("rteText")->isVisible());
    EXPECT_FALSE(control<QWidget>("pnlMin")->isVisible());
    EXPECT_TRUE(control<QWidget>("pnlFont")->isVisible());
    auto *bar = control<QProgressBar>("prgBar");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_TRUE(control<QPushButton>("cmdRedo")->isDefault());
    auto *editor = control<QTextEdit>("rteText");
    EXPECT_TRUE(editor->acceptRichText());
    EXPECT_EQ(editor->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(editor->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(editor->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The first start without a settings file. Which case button is checked then
// comes from the settings loader and is checked with it.
TEST_F(MainWindowTest, FirstStartListsEveryInstalledFontAndSelectsNone)
{
    auto *system = control<TFontListBox>("lstAllFonts");
    auto *selected = control<TFontListBox>("lsUseFonts");
    QStringList installed = installedFamilies();
    // The list must match in order as well as in content. The stable sort keeps names that
    // fontNameLess treats as equal in the order installedFamilies() gave them, so the expected
    // order is fixed for ties too.
    std::stable_sort(installed.begin(), installed.end(), fontNameLess);

    EXPECT_EQ(system->names(), installed);
    EXPECT_TRUE(system->names().contains(QStringLiteral("DejaVu Sans")));
    // Qt's generic names are aliases of the families listed already.
    for (const char *alias : { "Serif", "Sans Serif", "Monospace" })
        EXPECT_FALSE(system->names().contains(QString::fromLatin1(alias))) << alias;
    EXPECT_EQ(selected->count(), 0);
    EXPECT_TRUE(system->isSorted());
    EXPECT_TRUE(selected->isSorted());
    EXPECT_EQ(control<QLineEdit>("txtFontSize")->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>("txtMinFont")->text(), QStringLiteral("10"));
    EXPECT_EQ(
        control<QTextEdit>("rteText")->toPlainText(), QStringLiteral("Put your text in here!"));
    EXPECT_EQ(system->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(selected->selectionMode(), QAbstractItemView::ExtendedSelection);
}

// The stops Tab visits from the system list round to it again, by real key
// presses: an option group is one stop, on its checked button, and a hidden
// control (the minimum box in same-size mode, Cancel while idle) is none.
TEST_F(MainWindowTest, TabVisitsTheStopsInTheDesignsOrder)
{
    // One full round, beginning at the start control. The order is that of the stops and not of
    // the places on the window: cmdAbout comes last although it lies above cmdDone.
    const QStringList expected
        = { u"lstAllFonts"_s, u"lsUseFonts"_s, u"cmdRedo"_s, u"rdoSameSize"_s, u"txtFontSize"_s,
              u"rdoLower"_s, u"rdoCycle"_s, u"cmdDone"_s, u"rteText"_s, u"cmdAbout"_s };
    QWidget *start = control<QWidget>("lstAllFonts");
    focus(start);
    QStringList visited;
    QWidget *at = start;
    // Each key goes to the control that has the focus at that moment, and the name is noted before
    // the key is sent. The round closes when the focus is back on the start. The limit of 40 ends
    // a walk that never gets back there, and the comparison below then fails.
    do {
        visited.append(at->objectName());
        QTest::keyClick(at, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([at] { return !at->hasFocus(); }, 1000))
            << "Tab stayed on " << qPrintable(at->objectName());
        // No widget may have the focus at this point, in which case the pointer is null. The check
        // keeps the next turn of the loop from reading the name through it.
        at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
    } while (at != start && visited.size() < 40);
    EXPECT_EQ(visited, expected);
}

// ---------------------------------------------------------------- layout

QRect geometryIn(QWidget *window, QWidget *control)
{
    // Controls in different groups have different parents, so their own geometries cannot be
    // compared. This maps each one into the window's coordinates. The window must be an ancestor
    // of the control, as mapTo() requires.
    return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

TEST_F(MainWindowTest, LayoutFollowsTheOutline)
{
    QWidget *w = window.get();
    const QRect system = geometryIn(w, control<QWidget>("lstAllFonts"));
    const QRect selected = geometryIn(w, control<QWidget>("lsUseFonts"));
    const QRect left = geometryIn(w, control<QWidget>("spdLeft"));
    const QRect right = geometryIn(w, control<QWidget>("spdRight"));
    const QRect editor = geometryIn(w, control<QWidget>("rteText"));
    const QRect textLabel = geometryIn(w, control<QWidget>("lblText"));
    const QRect sizes = geometryIn(w, control<QWidget>("grpSizeOpt"));
    const QRect cases = geometryIn(w, control<QWidget>("grpCase"));
    const QRect types = geometryIn(w, control<QWidget>("grpTypeOpt"));
    const QRect update = geometryIn(w, control<QWidget>("cmdRedo"));
    const QRect about = geometryIn(w, control<QWidget>("cmdAbout"));
    const QRect done = geometryIn(w, control<QWidget>("cmdDone"));

    // QRect's right() and bottom() are the last pixel inside, not the first one outside. A control
    // at x = 0 with width 100 has right() = 99, so a neighbour starting at 100 still passes:
    // touching is allowed, sharing a pixel is not.
    EXPECT_LT(system.right(), left.left());
    EXPECT_LT(left.right(), selected.left());
    EXPECT_LT(left.bottom(), right.top());
    EXPECT_LT(selected.right(), editor.left());
    EXPECT_LT(geometryIn(w, control<QWidget>("Label1")).bottom(), system.top());
    EXPECT_LT(geometryIn(w, control<QWidget>("Label2")).bottom(), selected.top());
    EXPECT_LT(textLabel.bottom(), editor.top());
    // The working group is hidden at this point but keeps its geometry. It must cover exactly the
    // editor's rectangle, since it is shown in the editor's place.
    EXPECT_EQ(geometryIn(w, control<QWidget>("grpWorking")), editor);
    // The three groups have to lie below the system list and also below the editor, whichever of
    // the two reaches further down.
    for (const QRect &group : { sizes, cases, types }) {
        EXPECT_LT(system.bottom(), group.top());
        EXPECT_LT(editor.bottom(), group.top());
    }
    // The relations in this test would still hold if the group had been stretched or squeezed, so
    // its size is compared with the form as well.
    EXPECT_EQ(sizes.size(), designedGeometries(kForm).value(u"grpSizeOpt"_s).size());
    EXPECT_LT(sizes.right(), cases.left());
    EXPECT_LT(cases.right(), types.left());
    EXPECT_LT(types.right(), update.left());
    EXPECT_LT(update.bottom(), about.top());
    EXPECT_LT(about.bottom(), done.top());
    EXPECT_TRUE(w->rect().contains(done));
    EXPECT_TRUE(w->rect().contains(editor));
}

// Every caption fits its control whatever size the desktop's font is:
// nothing is cut off. The window takes the desktop's face at its own size.
class CaptionFitTest : public testing::TestWithParam<qreal>
{
};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControl)
{
    const QFont desktop = QApplication::font();
    // The application font is shared by all tests in the process, so it is put back even when an
    // assertion leaves the test early. The guard is declared before the window and therefore runs
    // after the window has been destroyed.
    const auto restore = qScopeGuard([desktop] { QApplication::setFont(desktop); });
    QFont font = desktop;
    if (GetParam() > 0)
        font.setPointSizeF(GetParam());
    QApplication::setFont(font);

    TfrmZindle window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Only the family is compared, since the window takes the desktop's face but keeps a size of
    // its own.
    EXPECT_EQ(window.font().family(), desktop.family());

    const QList<QWidget *> widgets = window.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLabel *>(widget))
            continue;
        // A label or button without text has no caption that could be cut off, so its size hint
        // says nothing about this rule.
        if (captionOf(widget).isEmpty())
            continue;
        EXPECT_GE(widget->width(), widget->sizeHint().width()) << qPrintable(widget->objectName());
        // The height may fall short of the hint by up to 4 pixels: with a hint of 24, a height of
        // 20 passes and 19 fails. The width gets no such allowance, because missing width cuts off
        // letters.
        EXPECT_GE(widget->height(), widget->sizeHint().height() - 4)
            << qPrintable(widget->objectName());
        const QWidget *parent = widget->parentWidget();
        EXPECT_TRUE(parent->rect().contains(widget->geometry()))
            << qPrintable(widget->objectName());
    }
    // A group box is neither a label nor a button, so the loop above passes it by. Its minimum
    // size hint takes the title's width into account, which makes it the measure for the title.
    for (QGroupBox *group : window.findChildren<QGroupBox *>())
        EXPECT_GE(group->width(), group->minimumSizeHint().width())
            << qPrintable(group->objectName());
}

// 0 keeps the desktop's font as it is; the others are larger desktop fonts.
INSTANTIATE_TEST_SUITE_P(DesktopFonts, CaptionFitTest, testing::Values(0.0, 11.0, 16.0));

// ---------------------------------------------------------------- keyboard

struct DialogKeyRow
{
    const char *name;
    const char *focused;
    Qt::Key key;
    // Says whether cmdRedo must emit clicked, wherever the focus is. It is independent of closes:
    // both are false for a key that the focused control keeps or that does nothing to the window.
    bool pressesUpdate;
    bool closes;
    // Stands last and has a default, so rows for a bare key can leave it out.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class DialogKeyTest : public MainWindowTest, public testing::WithParamInterface<DialogKeyRow>
{
};

TEST_P(DialogKeyTest, KeyActsAsTheWindowsDialogKey)
{
    const DialogKeyRow &row = GetParam();
    // The spy is connected before the key is sent, since it records only the signals emitted after
    // its creation.
    QSignalSpy updates(control<QPushButton>("cmdRedo"), &QPushButton::clicked);
    // "Update" with no font chosen answers with a message box; close it.
    TMessageBoxes boxes;
    QWidget *focused = control<QWidget>(row.focused);
    focus(focused);
    QTest::keyClick(focused, row.key, row.modifiers);

    // An exact count also catches a key that is handled twice, for instance by the focused control
    // and again by the window. In rows where nothing should happen, the count must stay at 0 and
    // the window open.
    EXPECT_EQ(updates.size(), row.pressesUpdate ? 1 : 0);
    EXPECT_EQ(window->isVisible(), !row.closes);
}

// Each key is tried from several kinds of control, because the focused control sees it first.
// Return presses Update from a list or a size box, presses Done when Done itself has the focus,
// and stays in the editor as a new line.
INSTANTIATE_TEST_SUITE_P(Keys, DialogKeyTest,
    testing::Values(
        DialogKeyRow { "EnterInSystemList", "lstAllFonts", Qt::Key_Return, true, false },
        DialogKeyRow { "EnterInSelectedList", "lsUseFonts", Qt::Key_Return, true, false },
        DialogKeyRow { "KeypadEnterInRadioButton", "rdoCycle", Qt::Key_Enter, true, false },
        DialogKeyRow { "EnterInSizeBox", "txtFontSize", Qt::Key_Return, true, false },
        DialogKeyRow { "EnterOnUpdate", "cmdRedo", Qt::Key_Return, true, false },
        DialogKeyRow { "EnterOnDonePressesDone", "cmdDone", Qt::Key_Return, false, true },
        DialogKeyRow { "EnterInEditorMakesALine", "rteText", Qt::Key_Return, false, false },
        DialogKeyRow { "EscInSystemList", "lstAllFonts", Qt::Key_Escape, false, true },
        DialogKeyRow { "EscInEditor", "rteText", Qt::Key_Escape, false, true },
        DialogKeyRow { "EscInSizeBox", "txtMinFont", Qt::Key_Escape, false, true },
        DialogKeyRow { "EscOnUpdate", "cmdRedo", Qt::Key_Escape, false, true },
        // Only the bare keys are the dialog keys; the keypad's Enter is one.
        DialogKeyRow {
            "KeypadEnterInSizeBox", "txtFontSize", Qt::Key_Enter, true, false, Qt::KeypadModifier },
        DialogKeyRow { "CtrlEnterInSizeBox", "txtFontSize", Qt::Key_Return, false, false,
            Qt::ControlModifier },
        DialogKeyRow { "CtrlKeypadEnterInSizeBox", "txtFontSize", Qt::Key_Enter, false, false,
            Qt::ControlModifier | Qt::KeypadModifier },
        DialogKeyRow { "CtrlEnterInSystemList", "lstAllFonts", Qt::Key_Return, false, false,
            Qt::ControlModifier },
        DialogKeyRow { "ShiftEnterInSelectedList", "lsUseFonts", Qt::Key_Return, false, false,
            Qt::ShiftModifier },
        DialogKeyRow {
            "CtrlEnterInEditor", "rteText", Qt::Key_Return, false, false, Qt::ControlModifier },
        DialogKeyRow { "ShiftEscInSystemList", "lstAllFonts", Qt::Key_Escape, false, false,
            Qt::ShiftModifier },
        DialogKeyRow {
            "CtrlEscInSizeBox", "txtMinFont", Qt::Key_Escape, false, false, Qt::ControlModifier }),
    zindle::test::kRowName);

struct TabKeyRow
{
    const char *name;
    // The option buttons checked first, comma-separated.
    const char *checked;
    const char *focused;
    bool backwards;
    // The control that must have the focus after one key press. For a group it is the checked
    // button, which need not be the group's first.
    const char *focusedAfter;
};

class TabKeyTest : public MainWindowTest, public testing::WithParamInterface<TabKeyRow>
{
};

// The key itself, not only the focus chain: the editor passes Tab on, and
// an option group is one stop, entered on its checked button.
TEST_P(TabKeyTest, TabMovesTheFocusToTheNextStop)
{
    const TabKeyRow &row = GetParam();
    // A value such as "rdoMixed,rdoRnd" checks two buttons, one in each group. Skipping empty
    // parts matters for rows with an empty string: they give no names at all instead of one empty
    // name that would be looked up.
    for (const QString &name : QString::fromLatin1(row.checked).split(u',', Qt::SkipEmptyParts))
        controlOf<QRadioButton>(*window, name.toLatin1().constData())->setChecked(true);
    auto *editor = control<QTextEdit>("rteText");
    // Taken just before the key is sent, so that a Tab typed into the text shows as a difference.
    // The HTML form would reveal a change of formatting as well.
    const QString text = editor->toHtml();
    QWidget *focused = control<QWidget>(row.focused);
    focus(focused);

    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    // Sending Key_Tab with Shift would not be the same event.
    if (row.backwards)
        QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(focused, Qt::Key_Tab);

    QWidget *expected = control<QWidget>(row.focusedAfter);
    // If the wait runs out, the message names the control that has the focus instead, or is empty
    // if none has it.
    EXPECT_TRUE(QTest::qWaitFor([expected] { return expected->hasFocus(); }, 1000)) << qPrintable(
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    EXPECT_EQ(editor->toHtml(), text) << "the key reached the editor's text";
    // Moving the focus onto or out of a group must not change its choice, so the buttons checked
    // at the start are looked up again.
    for (const QString &name : QString::fromLatin1(row.checked).split(u',', Qt::SkipEmptyParts))
        EXPECT_TRUE(controlOf<QRadioButton>(*window, name.toLatin1().constData())->isChecked());
}

// The rows enter and leave groups in both directions. With rdoMixed and rdoRnd checked, Tab from
// txtFontSize lands on rdoMixed, the next Tab on rdoRnd and the one after on cmdDone, passing the
// unchecked buttons each time.
INSTANTIATE_TEST_SUITE_P(Keys, TabKeyTest,
    testing::Values(TabKeyRow { "TabLeavesTheEditor", "", "rteText", false, "cmdAbout" },
        TabKeyRow { "ShiftTabLeavesTheEditor", "", "rteText", true, "cmdDone" },
        TabKeyRow { "TabEntersTheCaseGroupOnItsCheckedButton", "rdoMixed,rdoRnd", "txtFontSize",
            false, "rdoMixed" },
        TabKeyRow { "TabLeavesTheCaseGroupAtOnce", "rdoMixed,rdoRnd", "rdoMixed", false, "rdoRnd" },
        TabKeyRow { "TabLeavesTheTypeGroupAtOnce", "rdoMixed,rdoRnd", "rdoRnd", false, "cmdDone" },
        TabKeyRow { "ShiftTabEntersTheTypeGroupOnItsCheckedButton", "rdoMixed,rdoRnd", "cmdDone",
            true, "rdoRnd" },
        TabKeyRow { "ShiftTabEntersTheCaseGroupOnItsCheckedButton", "rdoUpper", "rdoCycle", true,
            "rdoUpper" },
        TabKeyRow { "ShiftTabEntersTheSizeGroupOnItsCheckedButton", "rdoSameSize", "txtFontSize",
            true, "rdoSameSize" },
        TabKeyRow { "TabEntersTheSizeGroupOnItsCheckedButton", "rdoRandSize", "cmdRedo", false,
            "rdoRandSize" }),
    zindle::test::kRowName);

// At start-up the system list has the focus and shows it on its first row;
// the first Down selects that row.
TEST_F(MainWindowTest, SystemListStartsWithItsFirstRowFocusedAndDownSelectsIt)
{
    auto *system = control<TFontListBox>("lstAllFonts");
    ASSERT_GT(system->count(), 1);
    ASSERT_TRUE(QTest::qWaitFor([system] { return system->hasFocus(); }));
    // The current row and the selection are separate in a list: row 0 is current and carries the
    // focus mark while nothing is selected yet.
    EXPECT_EQ(system->currentRow(), 0);
    EXPECT_TRUE(system->selectedItems().isEmpty());

    // The rows are laid out a batch at a time while the window already
    // answers; until the last one has its place, row 0 is not drawn at all.
    // With the fonts of a desktop that takes many batches.
    ASSERT_TRUE(QTest::qWaitFor(
        [system] { return system->visualItemRect(system->item(system->count() - 1)).isValid(); },
        30000));

    // The focus mark: row 0 drawn with and without the focus differs,
    // whichever family comes first.
    const QRect row = system->visualItemRect(system->item(0));
    // Only the row's rectangle is grabbed, so changes elsewhere in the list, such as in its frame,
    // cannot make the two pictures differ.
    const QImage focused = system->viewport()->grab(row).toImage();
    control<QWidget>("lsUseFonts")->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([system] { return !system->hasFocus(); }));
    const QImage unfocused = system->viewport()->grab(row).toImage();
    EXPECT_NE(focused, unfocused) << "no focus mark on the first row";

    // The comparison above moved the focus away, so it is brought back before the key is sent.
    // Down must then select row 0 itself and not step on to row 1.
    focus(system);
    QTest::keyClick(system, Qt::Key_Down);
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(system->selectedItems().size(), 1);
    EXPECT_EQ(system->row(system->selectedItems().front()), 0);
}

TEST_F(MainWindowTest, EnterInTheEditorMakesANewLine)
{
    auto *editor = control<QTextEdit>("rteText");
    focus(editor);
    // The caret is moved to the end first, so the new line shows as a trailing \n in the plain
    // text and splits no word.
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Put your text in here!\n"));
}

TEST_F(MainWindowTest, DoneClosesTheWindow)
{
    QTest::mouseClick(control<QPushButton>("cmdDone"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

struct MnemonicRow
{
    const char *name;
    Qt::Key key;
    const char *focusedAfter;
};

class MnemonicTest : public MainWindowTest, public testing::WithParamInterface<MnemonicRow>
{
};

TEST_P(MnemonicTest, AltKeyMovesTheFocusThroughTheLabel)
{
    // The focus starts on a control that neither label leads to. A working mnemonic must therefore
    // move it, and the row for Alt+T expects it to stay where it was.
    focus(control<QWidget>("cmdAbout"));
    // The key is sent to the window and not to the focused control, since a label's mnemonic works
    // as a shortcut of the window.
    QTest::keyClick(window.get(), GetParam().key, Qt::AltModifier);
    QWidget *expected = control<QWidget>(GetParam().focusedAfter);
    EXPECT_TRUE(QTest::qWaitFor([expected] { return expected->hasFocus(); }, 1000)) << qPrintable(
        QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
}

INSTANTIATE_TEST_SUITE_P(Labels, MnemonicTest,
    testing::Values(MnemonicRow { "AltS", Qt::Key_S, "lstAllFonts" },
        MnemonicRow { "AltF", Qt::Key_F, "lsUseFonts" },
        MnemonicRow { "AltTGoesNowhere", Qt::Key_T, "cmdAbout" }),
    zindle::test::kRowName);

// ---------------------------------------------------------------- editor menu

class EditorMenuTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        editor = control<QTextEdit>("rteText");
        menu = control<QMenu>("pmuPopup");
        copy = control<QAction>("mnuCopy");
    }

    void TearDown() override
    {
        // An open popup takes the input of the whole application. It is closed before the window
        // goes, so that it cannot get in the way of the next test.
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        MainWindowTest::TearDown();
    }

    void selectText(int from, int to)
    {
        // textCursor() returns a copy, so the selection takes effect only with setTextCursor().
        // The first position sets the anchor and the second moves the caret away from it: 0 and 3
        // select "Put", while equal values only place the caret.
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }

    // A right click on the editor: opens the menu and leaves it open.
    void openMenuByRightClick()
    {
        // The event goes to the viewport, which is the part of a scrolling widget that receives
        // mouse input. It carries the position twice, in the viewport's and in screen coordinates,
        // and both have to mean the same point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
            editor->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(editor->viewport(), &event);
        ASSERT_TRUE(QTest::qWaitFor([this] { return menu->isVisible(); }));
    }

    void closeMenu()
    {
        // Waits until the menu is gone, because keys sent to the editor afterwards must not meet
        // an open popup.
        menu->close();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !menu->isVisible(); }));
    }

    QTextEdit *editor = nullptr;
    QMenu *menu = nullptr;
    QAction *copy = nullptr;
};

TEST_F(EditorMenuTest, RightClickOpensTheMenuWithCopyDisabledWithoutASelection)
{
    selectText(3, 3);
    openMenuByRightClick();
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuSelAll")->isEnabled());
    EXPECT_TRUE(control<QAction>("mnuPaste")->isEnabled());
}

TEST_F(EditorMenuTest, RightClickOpensTheMenuWithCopyEnabledForASelection)
{
    selectText(0, 3);
    openMenuByRightClick();
    EXPECT_TRUE(copy->isEnabled());
}

TEST_F(EditorMenuTest, CtrlCWithoutASelectionLeavesTheClipboardAsItWas)
{
    // A known text is put there first, so that both an emptied and an overwritten clipboard would
    // be noticed.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    focus(editor);
    selectText(4, 4);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_FALSE(copy->isEnabled());
}

TEST_F(EditorMenuTest, CtrlCCopiesASelectionWhateverCopysStateWasWhenTheMenuLastOpened)
{
    // Opening the menu without a selection leaves copy disabled, and a disabled action's shortcut
    // does not fire. Ctrl+C must still copy the selection made later, so the old state may not
    // decide.
    selectText(2, 2);
    openMenuByRightClick();
    ASSERT_FALSE(copy->isEnabled());
    closeMenu();

    QApplication::clipboard()->setText(QStringLiteral("before"));
    focus(editor);
    selectText(0, 3);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Put"));
}

TEST_F(EditorMenuTest, CopyKeepsEachCharactersFaceAndSizeAsHtml)
{
    // Each of the two characters gets a face and size of its own. The sizes 31 and 7 are far from
    // the 10 the size boxes start with, so finding them in the HTML shows that they came from
    // these formats.
    editor->setPlainText(QStringLiteral("ab"));
    QTextCharFormat serif;
    serif.setFontFamilies({ QStringLiteral("DejaVu Serif") });
    serif.setFontPointSize(31);
    selectText(0, 1);
    // The cursor is a copy, but it works on the editor's document, so the merge changes the text
    // without a setTextCursor() call.
    editor->textCursor().mergeCharFormat(serif);
    QTextCharFormat mono;
    mono.setFontFamilies({ QStringLiteral("DejaVu Sans Mono") });
    mono.setFontPointSize(7);
    selectText(1, 2);
    editor->textCursor().mergeCharFormat(mono);

    focus(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QStringLiteral("ab"));
    ASSERT_TRUE(copied->hasHtml());
    const QString html = copied->html();
    EXPECT_TRUE(html.contains(QStringLiteral("DejaVu Serif"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:31pt"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("DejaVu Sans Mono"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("font-size:7pt"))) << qPrintable(html);
}

TEST_F(EditorMenuTest, CopyOffersRtfHtmlAndPlainTextOnly)
{
    focus(editor);
    selectText(0, 3);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The whole list is compared, order included: RTF must come first, and a further format such
    // as Markdown would fail the test.
    EXPECT_EQ(copied->formats(),
        (QStringList {
            rtfClipboardFormat(), QStringLiteral("text/html"), QStringLiteral("text/plain") }));
    EXPECT_TRUE(copied->data(rtfClipboardFormat()).startsWith("{\\rtf1"));
}

TEST_F(EditorMenuTest, MenuCopyOffersTheSameForms)
{
    selectText(0, 3);
    // The menu is opened after the selection is made, since it is the opening that brings copy's
    // enabled state up to date.
    openMenuByRightClick();
    copy->trigger();
    closeMenu();
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat(rtfClipboardFormat()));
    EXPECT_FALSE(copied->hasFormat(QStringLiteral("text/markdown")));
    EXPECT_EQ(copied->text(), QStringLiteral("Put"));
}

// What Ctrl+V puts in place of "Put" for each clipboard offer: rich text
// with its face and size where there is any, never Markdown, which loses the
// fonts.
struct PasteRow
{
    const char *name;
    // An empty value here or in html means that this form is not offered at all. The plain text is
    // always offered.
    QByteArray markdown;
    QString html;
    QString text;
    QString pasted;
    // The face and size of the first pasted character; none for plain text.
    QString family;
    // 0 means that the size is not checked.
    qreal points;
};

class PasteTest : public EditorMenuTest, public testing::WithParamInterface<PasteRow>
{
};

TEST_P(PasteTest, CtrlVPastesTheRichestFormAtTheCaretReplacingTheSelection)
{
    const PasteRow &row = GetParam();
    // The clipboard takes ownership of the data object, so it is allocated here and not deleted by
    // the test.
    auto *data = new QMimeData;
    // The forms are added in this order so that Markdown stands first in the offer. A paste that
    // simply took the first form it could read would pick Markdown and fail the row that has it.
    if (!row.markdown.isEmpty())
        data->setData(u"text/markdown"_s, row.markdown);
    if (!row.html.isEmpty())
        data->setHtml(row.html);
    data->setText(row.text);
    QApplication::clipboard()->setMimeData(data);

    focus(editor);
    selectText(0, 3);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);

    // Only the selected "Put" may be replaced: pasting "XY" must give "XY your text in here!".
    EXPECT_EQ(editor->toPlainText(), row.pasted + u" your text in here!"_s);
    QTextCursor at = editor->textCursor();
    // A cursor's charFormat() describes the character before it, so position 1 gives the format of
    // the first pasted character.
    at.setPosition(1);
    // value(0) gives an empty string when no family is set, which matches the empty family of the
    // plain text row.
    EXPECT_EQ(at.charFormat().fontFamilies().toStringList().value(0), row.family);
    if (row.points > 0) {
        EXPECT_EQ(at.charFormat().fontPointSize(), row.points);
    }
}

// The face and size in this markup are what the rows below expect in family and points, so the two
// have to be changed together.
const QString kSerifXy = u"<span style=\"font-family:'DejaVu Serif'; font-size:23pt\">XY</span>"_s;

// The last row offers text that looks like HTML, but only as plain text. It must arrive with its
// tags as literal characters and not turn into a bold "XY".
INSTANTIATE_TEST_SUITE_P(Offers, PasteTest,
    testing::Values(PasteRow { "RichText", {}, kSerifXy, u"XY"_s, u"XY"_s, u"DejaVu Serif"_s, 23 },
        PasteRow { "HtmlOfAnOfferWithMarkdownFirst", "`XY`", kSerifXy, u"XY"_s, u"XY"_s,
            u"DejaVu Serif"_s, 23 },
        PasteRow {
            "PlainTextWhenNothingRicherIsOffered", {}, {}, u"<b>XY</b>"_s, u"<b>XY</b>"_s, {}, 0 }),
    zindle::test::kRowName);

TEST_F(EditorMenuTest, CtrlASelectsTheWholeTextAfterPreparingTheMenu)
{
    // Leaves copy disabled on purpose. With "Put" selected afterwards, it can be enabled at the
    // end only if Ctrl+A made the menu prepare itself again.
    selectText(1, 1);
    openMenuByRightClick();
    ASSERT_FALSE(copy->isEnabled());
    closeMenu();

    focus(editor);
    selectText(0, 3);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("Put your text in here!"));
    // The menu's preparation ran first and saw the selection of that moment.
    EXPECT_TRUE(copy->isEnabled());
}

TEST_F(EditorMenuTest, MenuEntriesWorkFromTheOpenMenu)
{
    selectText(0, 0);
    openMenuByRightClick();
    control<QAction>("mnuSelAll")->trigger();
    closeMenu();
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("Put your text in here!"));
}

TEST_F(MainWindowTest, RightClickOnASizeBoxOpensNoMenu)
{
    for (const char *name : { "txtFontSize", "txtMinFont" }) {
        auto *box = control<QLineEdit>(name);
        // PreventContextMenu makes the box swallow the request. With NoContextMenu it would be
        // passed on to the parent, which could then open a menu of its own.
        EXPECT_EQ(box->contextMenuPolicy(), Qt::PreventContextMenu);
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        // Lets a popup that was only scheduled appear before the check, which could otherwise pass
        // too early.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
    }
}

} // namespace

} // namespace zindle

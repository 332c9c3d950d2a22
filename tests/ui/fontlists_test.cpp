// The two font lists: their rows, the moves by ">>" and "<<", by keys and
// double-clicks, and the drag rules.
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "mainwindowfixture.h"
#include "rownames.h"
#include "zindle.h"

#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QStringView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <ostream>
#include <vector>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// Runs a shown main window's two font lists through button clicks, keys, double-clicks and drops,
// then checks how rows are sorted, measured and painted. Most suites are tables: a case gives
// names as comma-separated strings, fill() loads and selects them, the test makes its gesture, and
// split() turns the expected strings into lists to compare, order included. The fixtures build on
// FontListsTest, whose SetUp finds both controls in the window, so they are valid only after it
// has run. The two sorting tests need no window and use a list of their own.
QStringList split(const char *names)
{
    // Empty parts are dropped, so "" gives a list with no names rather than one empty name. The
    // tables rely on this to write an empty list or an empty selection.
    return QString::fromLatin1(names).split(u',', Qt::SkipEmptyParts);
}

// Googletest builds a new fixture object for each case, so SetUp finds the two controls afresh and
// no case reuses another's pointers.
class FontListsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // The order matters: the base fixture is set up first, and the controls can be looked up
        // only once makeWindow() has filled the window pointer.
        MainWindowFixture::SetUp();
        makeWindow();
        window->show();
        system = controlOf<TFontListBox>(*window, "lstAllFonts");
        selected = controlOf<TFontListBox>(*window, "lsUseFonts");
    }

    // Replaces both lists' rows (kept sorted, as after the window is shown)
    // and selects the given names.
    void fill(const char *systemNames, const char *selectedNames, const char *selectedRows)
    {
        // One string serves both lists: a name is selected wherever it stands. "Alpha,Gamma" with
        // Alpha on the system side and Gamma on the selected side selects one row in each.
        const QStringList toSelect = split(selectedRows);
        // The pairs hold copies of the list pointers, so binding them by value still fills the
        // real controls.
        for (auto [list, names] :
            { std::pair { system, systemNames }, std::pair { selected, selectedNames } }) {
            list->clear();
            for (const QString &name : split(names))
                list->addName(name);
            // Selection waits until all names are in, because a sorted list may put a later name
            // above an earlier one and shift the rows. Equal names are all selected.
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setSelected(toSelect.contains(list->name(row)));
        }
    }

    // Counts over both lists together, so a selection that wrongly appears in the other list is
    // noticed as well.
    int selectedRowCount() const
    {
        return static_cast<int>(system->selectedItems().size() + selected->selectedItems().size());
    }

    // After a move by a key or a button: the list moved from has the named
    // row current and alone selected (none when the list is empty), and the
    // other list has no selection.
    void expectNextRowChosen(const TFontListBox *from, const char *next) const
    {
        // The argument must be one of the fixture's two lists; any pointer other than system is
        // taken to mean the selected list.
        const TFontListBox *other = from == system ? selected : system;
        EXPECT_EQ(other->selectedItems().size(), 0);
        QStringList selectedNames;
        for (const QListWidgetItem *item : from->selectedItems())
            selectedNames << item->text();
        // Comparing whole lists checks the number of selected rows too: "Gamma" demands exactly
        // that one row, and "" demands none.
        EXPECT_EQ(selectedNames, split(next));
        const QListWidgetItem *current = from->currentItem();
        // A missing current row is turned into a null string, which compares equal to the empty
        // one, so an empty name stands for an emptied list.
        EXPECT_EQ(current ? current->text() : QString(), QString::fromLatin1(next));
    }

    // Both point at controls found in the window, so they are not deleted here and must not be
    // used after the window is gone.
    TFontListBox *system = nullptr;
    TFontListBox *selected = nullptr;
};

// ---------------------------------------------------------------- moves

struct MoveRow
{
    const char *name;
    const char *system;
    const char *selected;
    // Names to select before the click, in either list; a case may select rows in the list that
    // the button does not move from.
    const char *selectedRows;
    const char *button;
    const char *systemAfter;
    const char *selectedAfter;
    // When false, the lists must stay as they were and the number of selected rows must not
    // change; the next field is then not read.
    bool moves;
    // The row of the list moved from that is current and selected after a
    // move: the one that followed the last moved row, or the new last row.
    const char *next = "";
};

class MoveButtonTest : public FontListsTest, public testing::WithParamInterface<MoveRow>
{
};

// The name lists are compared in order, so a row that arrives in the wrong place fails just as a
// missing one does. The button's name also tells which list was moved from: spdRight takes from
// the system list, any other from the selected list.
TEST_P(MoveButtonTest, ButtonMovesTheSelectedRowsToTheirSortedPlaces)
{
    const MoveRow &row = GetParam();
    fill(row.system, row.selected, row.selectedRows);
    QTest::mouseClick(controlOf<QToolButton>(*window, row.button), Qt::LeftButton);

    EXPECT_EQ(system->names(), split(row.systemAfter));
    EXPECT_EQ(selected->names(), split(row.selectedAfter));
    // With nothing to move nothing changes.
    if (row.moves)
        expectNextRowChosen(QByteArray(row.button) == "spdRight" ? system : selected, row.next);
    else
        EXPECT_EQ(selectedRowCount(), split(row.selectedRows).size());
}

// In the three-row case alpha, delta and gamma leave Beta and Echo. Nothing followed gamma, so the
// new last row, Echo, becomes the chosen one. In LeftOnlyMovesItsOwnSelection, Alpha is selected
// in the system list and stays there, yet the move must clear its selection, since the other list
// may have none afterwards.
INSTANTIATE_TEST_SUITE_P(Moves, MoveButtonTest,
    testing::Values(MoveRow { "RightOne", "Alpha,Beta,Gamma", "", "Beta", "spdRight", "Alpha,Gamma",
                        "Beta", true, "Gamma" },
        MoveRow { "RightThreeAtOnceArriveSorted", "alpha,Beta,delta,Echo,gamma", "Charlie,Foxtrot",
            "alpha,delta,gamma", "spdRight", "Beta,Echo", "alpha,Charlie,delta,Foxtrot,gamma", true,
            "Echo" },
        MoveRow { "LeftOne", "Alpha,Gamma", "beta,Delta", "beta", "spdLeft", "Alpha,beta,Gamma",
            "Delta", true, "Delta" },
        MoveRow { "LeftAll", "Beta", "Alpha,Gamma", "Alpha,Gamma", "spdLeft", "Alpha,Beta,Gamma",
            "", true },
        MoveRow { "RightNothingSelected", "Alpha,Beta", "Gamma", "", "spdRight", "Alpha,Beta",
            "Gamma", false },
        MoveRow { "LeftNothingSelected", "Alpha", "Beta,Gamma", "", "spdLeft", "Alpha",
            "Beta,Gamma", false },
        MoveRow { "RightFromEmptyList", "", "Alpha", "Alpha", "spdRight", "", "Alpha", false },
        MoveRow { "LeftOnlyMovesItsOwnSelection", "Alpha,Beta", "Gamma", "Alpha,Gamma", "spdLeft",
            "Alpha,Beta,Gamma", "", true },
        MoveRow { "DuplicateNamesBothMove", "Alpha,Alpha,Beta", "", "Alpha", "spdRight", "Beta",
            "Alpha,Alpha", true, "Beta" }),
    zindle::test::kRowName);

// ---------------------------------------------------------------- move keys

struct TMoveKeyCase
{
    const char *name;
    // The list the key is pressed in: "system" or "selected".
    const char *list;
    Qt::Key key;
    // Modifiers count: the table expects Insert with the keypad flag to move like plain Insert,
    // but Right with Ctrl to move nothing.
    Qt::KeyboardModifiers modifiers;
    const char *selectedRows;
    const char *systemAfter;
    const char *selectedAfter;
    bool moves;
    const char *next = "";
};

class MoveKeyTest : public FontListsTest, public testing::WithParamInterface<TMoveKeyCase>
{
};

// The move buttons take no focus: the keyboard moves fonts with the lists'
// own keys, each list's towards the other.
TEST_P(MoveKeyTest, KeyMovesTheSelectedRowsOfTheFocusedList)
{
    // QByteArray makes the comparison below look at the characters; two plain char pointers would
    // be compared by address.
    const TMoveKeyCase &row = GetParam();
    fill("Alpha,Gamma,kilo", "beta,Delta", row.selectedRows);
    TFontListBox *list = QByteArray(row.list) == "system" ? system : selected;
    // A widget has the focus only while its window is active, so activation is requested and
    // waited for before the list is focused. A failure here stops the case before the key is sent.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    list->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }));

    QTest::keyClick(list, row.key, row.modifiers);

    EXPECT_EQ(system->names(), split(row.systemAfter));
    EXPECT_EQ(selected->names(), split(row.selectedAfter));
    // A key that moves nothing must also leave the selection alone, which is checked by its row
    // count.
    if (row.moves)
        expectNextRowChosen(list, row.next);
    else
        EXPECT_EQ(selectedRowCount(), split(row.selectedRows).size());
}

// With Alpha, Gamma and kilo in the system list, moving Gamma chooses kilo, the row after it.
// Moving Alpha and kilo together leaves no row after the last one moved, so Gamma, now the last,
// is chosen.
INSTANTIATE_TEST_SUITE_P(Keys, MoveKeyTest,
    testing::Values(
        TMoveKeyCase { "RightAddsFromTheSystemList", "system", Qt::Key_Right, Qt::NoModifier,
            "Alpha,kilo", "Gamma", "Alpha,beta,Delta,kilo", true, "Gamma" },
        TMoveKeyCase { "InsertAddsFromTheSystemList", "system", Qt::Key_Insert, Qt::NoModifier,
            "Gamma", "Alpha,kilo", "beta,Delta,Gamma", true, "kilo" },
        TMoveKeyCase { "KeypadInsertAdds", "system", Qt::Key_Insert, Qt::KeypadModifier, "Gamma",
            "Alpha,kilo", "beta,Delta,Gamma", true, "kilo" },
        TMoveKeyCase { "LeftRemovesFromTheSelectedList", "selected", Qt::Key_Left, Qt::NoModifier,
            "Delta", "Alpha,Delta,Gamma,kilo", "beta", true, "beta" },
        TMoveKeyCase { "DeleteRemovesFromTheSelectedList", "selected", Qt::Key_Delete,
            Qt::NoModifier, "beta,Delta", "Alpha,beta,Delta,Gamma,kilo", "", true },
        // Each list's keys point away from it only.
        TMoveKeyCase { "LeftInTheSystemListMovesNothing", "system", Qt::Key_Left, Qt::NoModifier,
            "Alpha", "Alpha,Gamma,kilo", "beta,Delta", false },
        TMoveKeyCase { "RightInTheSelectedListMovesNothing", "selected", Qt::Key_Right,
            Qt::NoModifier, "beta", "Alpha,Gamma,kilo", "beta,Delta", false },
        TMoveKeyCase { "CtrlRightMovesNothing", "system", Qt::Key_Right, Qt::ControlModifier,
            "Alpha", "Alpha,Gamma,kilo", "beta,Delta", false },
        TMoveKeyCase { "NothingSelectedNothingMoves", "system", Qt::Key_Insert, Qt::NoModifier, "",
            "Alpha,Gamma,kilo", "beta,Delta", false }),
    zindle::test::kRowName);

// Presses in a row, each a key in the list under test or a click on a move
// button: every move leaves the next row chosen, so the same press again
// moves the next font.
struct TRepeatedMoveCase
{
    const char *name;
    // The list that gets the key presses and whose chosen row is checked at the end: "system", or
    // anything else for the selected list.
    const char *list;
    const char *systemNames;
    const char *selectedNames;
    // The selection before the first press only; later presses work on whatever row the press
    // before them left chosen.
    const char *selectedRows;
    // Key names (QKeySequence's) or button names, in order.
    std::vector<const char *> presses;
    const char *systemAfter;
    const char *selectedAfter;
    // The row expected to be current and alone selected after the last press, or "" when the list
    // has been emptied.
    const char *next;
};

class RepeatedMoveTest : public FontListsTest, public testing::WithParamInterface<TRepeatedMoveCase>
{
};

// Nothing is compared between presses. A press that leaves the wrong row chosen makes the next one
// move the wrong font, which shows in the final lists.
TEST_P(RepeatedMoveTest, EachPressMovesTheNextFont)
{
    const TRepeatedMoveCase &row = GetParam();
    fill(row.systemNames, row.selectedNames, row.selectedRows);
    TFontListBox *list = QByteArray(row.list) == "system" ? system : selected;
    // The window has to be the active one before the list can report the focus that the wait below
    // looks for.
    QApplication::setActiveWindow(window.get());
    list->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }));

    for (const char *press : row.presses) {
        const QByteArray name(press);
        // The prefix tells buttons from keys, so a button whose name starts otherwise would be
        // parsed as a key.
        if (name.startsWith("spd")) {
            QTest::mouseClick(controlOf<QToolButton>(*window, press), Qt::LeftButton);
            continue;
        }
        const QKeySequence key = QKeySequence::fromString(QString::fromLatin1(name));
        // A key sequence can hold several chords, but only the first is sent. Requiring exactly
        // one rejects both a name that yields no key and a sequence such as "Ctrl+K, Ctrl+C".
        ASSERT_EQ(key.count(), 1) << press;
        QTest::keyClick(list, key[0].key(), key[0].keyboardModifiers());
    }

    EXPECT_EQ(system->names(), split(row.systemAfter));
    EXPECT_EQ(selected->names(), split(row.selectedAfter));
    expectNextRowChosen(list, row.next);
}

// In RightPastTheLastRowGoesOnUpwards, Gamma goes first and kilo is chosen; kilo goes and Beta,
// now the last row, is chosen; Beta goes and Alpha remains. DeleteUntilEmpty has three fonts and
// four presses, so the last press meets an empty list and must change nothing.
INSTANTIATE_TEST_SUITE_P(Presses, RepeatedMoveTest,
    testing::Values(TRepeatedMoveCase { "InsertThreeTimes", "system", "Alpha,Beta,Gamma,kilo", "",
                        "Alpha", { "Ins", "Ins", "Ins" }, "kilo", "Alpha,Beta,Gamma", "kilo" },
        TRepeatedMoveCase { "RightPastTheLastRowGoesOnUpwards", "system", "Alpha,Beta,Gamma,kilo",
            "", "Gamma", { "Right", "Right", "Right" }, "Alpha", "Beta,Gamma,kilo", "Alpha" },
        // The first Down after a move goes on to the row below.
        TRepeatedMoveCase { "InsertDownInsert", "system", "Alpha,Beta,Gamma,kilo", "", "Alpha",
            { "Ins", "Down", "Ins" }, "Beta,kilo", "Alpha,Gamma", "kilo" },
        TRepeatedMoveCase { "TwoRowsThenOne", "system", "Alpha,Beta,Gamma,kilo", "", "Alpha,Beta",
            { "Ins", "Ins" }, "kilo", "Alpha,Beta,Gamma", "kilo" },
        TRepeatedMoveCase { "DeleteUntilEmpty", "selected", "", "beta,Delta,echo", "beta",
            { "Del", "Del", "Del", "Del" }, "beta,Delta,echo", "", "" },
        TRepeatedMoveCase { "LeftTwice", "selected", "", "beta,Delta,echo", "Delta",
            { "Left", "Left" }, "Delta,echo", "beta", "beta" },
        TRepeatedMoveCase { "AddButtonThreeTimes", "system", "Alpha,Beta,Gamma,kilo", "", "Beta",
            { "spdRight", "spdRight", "spdRight" }, "Alpha", "Beta,Gamma,kilo", "Alpha" },
        TRepeatedMoveCase { "RemoveButtonTwice", "selected", "", "beta,Delta,echo", "beta",
            { "spdLeft", "spdLeft" }, "beta,Delta", "echo", "echo" }),
    zindle::test::kRowName);

struct TDoubleClickCase
{
    const char *name;
    const char *list;
    const char *clicked;
    // Rows selected before the double-click, which need not include the row clicked.
    const char *selectedRows;
    const char *systemAfter;
    const char *selectedAfter;
};

class DoubleClickTest : public FontListsTest, public testing::WithParamInterface<TDoubleClickCase>
{
};

// The click is aimed at the centre of the named row, and the moved name must then stand in its
// sorted place in the other list.
TEST_P(DoubleClickTest, DoubleClickMovesTheRowClickedToTheOtherList)
{
    const TDoubleClickCase &row = GetParam();
    fill("Alpha,Gamma,kilo", "beta,Delta", row.selectedRows);
    TFontListBox *list = QByteArray(row.list) == "system" ? system : selected;
    // Item views put their layout off until it is needed; doing it now gives the row its real
    // rectangle before the click position is taken from it.
    list->doItemsLayout();
    const int clicked = list->indexOfName(QString::fromLatin1(row.clicked));
    // A name that is not listed gives -1, for which there is no item to take a rectangle from.
    ASSERT_GE(clicked, 0);
    const QPoint at = list->visualItemRect(list->item(clicked)).center();

    // The rectangle is in viewport coordinates, and an item view gets its mouse events through the
    // viewport, so the click goes there and not to the list itself.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);

    EXPECT_EQ(system->names(), split(row.systemAfter));
    EXPECT_EQ(selected->names(), split(row.selectedAfter));
    // Unlike a move by key or button, a double-click leaves no next row chosen. Rows selected
    // earlier stay in their list but lose their selection.
    EXPECT_EQ(selectedRowCount(), 0);
}

// In OtherSelectedRowsStay, Alpha and Gamma are selected and kilo is double-clicked: only kilo
// moves, landing after Delta, and no row is left selected.
INSTANTIATE_TEST_SUITE_P(Mouse, DoubleClickTest,
    testing::Values(TDoubleClickCase { "SystemRowIsAdded", "system", "Gamma", "", "Alpha,kilo",
                        "beta,Delta,Gamma" },
        TDoubleClickCase {
            "SelectedRowIsRemoved", "selected", "beta", "", "Alpha,beta,Gamma,kilo", "Delta" },
        // Only the row clicked goes, whatever was selected before.
        TDoubleClickCase { "OtherSelectedRowsStay", "system", "kilo", "Alpha,Gamma", "Alpha,Gamma",
            "beta,Delta,kilo" }),
    zindle::test::kRowName);

struct TMoveHintCase
{
    const char *name;
    const char *button;
    // The text the hint must begin with; what follows it is free apart from the key names.
    const char16_t *does;
    std::vector<Qt::Key> keys;
};

class MoveHintTest : public FontListsTest, public testing::WithParamInterface<TMoveHintCase>
{
};

// The keys are shown where a mouse user looks for them.
TEST_P(MoveHintTest, ButtonHintSaysWhatItDoesAndNamesItsKeys)
{
    const TMoveHintCase &row = GetParam();
    const QString hint = controlOf<QToolButton>(*window, row.button)->toolTip();
    EXPECT_TRUE(hint.startsWith(QString::fromUtf16(row.does))) << qPrintable(hint);
    for (const Qt::Key key : row.keys) {
        // Native text is the spelling that Qt shows to users on the platform, so the hint has to
        // name its keys in that same form.
        const QString keyName = QKeySequence(key).toString(QKeySequence::NativeText);
        EXPECT_TRUE(hint.contains(keyName)) << qPrintable(hint) << " lacks " << qPrintable(keyName);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, MoveHintTest,
    testing::Values(TMoveHintCase { "Add", "spdRight", u"Add to selected fonts",
                        { Qt::Key_Right, Qt::Key_Insert } },
        TMoveHintCase {
            "Remove", "spdLeft", u"Remove from selected fonts", { Qt::Key_Left, Qt::Key_Delete } }),
    zindle::test::kRowName);

// ---------------------------------------------------------------- drag rules

enum class TDragFrom { System, Selected, OtherWidget, Nothing };
// The list that receives the drop; each one is tried with itself and with other sources.
enum class TDropOn { System, Selected };

struct DragRow
{
    const char *name;
    TDragFrom from;
    TDropOn on;
    const char *selectedRows;
    // Whether the target takes the drag at all. This is separate from moves: a drag from another
    // widget is accepted and still moves nothing.
    bool accepted;
    const char *systemAfter;
    const char *selectedAfter;
    bool moves;
};

class DragRuleTest : public FontListsTest, public testing::WithParamInterface<DragRow>
{
};

// Calls the list's two drag methods directly, without drag events. The source is one of the lists,
// an unrelated widget or null, and dropFrom() is called only after acceptsDragFrom() has agreed,
// so a refused case shows unchanged lists.
TEST_P(DragRuleTest, ListAcceptsOnlyTheOtherListAndMovesTheDragSourcesSelection)
{
    const DragRow &row = GetParam();
    fill("Alpha,Gamma,kilo", "beta,Delta", row.selectedRows);
    QWidget other;
    // Stays null for a drag from outside the program, which has no source object here.
    QObject *source = nullptr;
    switch (row.from) {
    case TDragFrom::System:
        source = system;
        break;
    case TDragFrom::Selected:
        source = selected;
        break;
    case TDragFrom::OtherWidget:
        source = &other;
        break;
    case TDragFrom::Nothing:
        break;
    }
    TFontListBox *target = row.on == TDropOn::System ? system : selected;

    const bool accepted = target->acceptsDragFrom(source);
    EXPECT_EQ(accepted, row.accepted);
    if (accepted)
        target->dropFrom(source);

    EXPECT_EQ(system->names(), split(row.systemAfter));
    EXPECT_EQ(selected->names(), split(row.selectedAfter));
    // A drop that moves rows must leave both lists without a selection; one that moves nothing
    // must keep the number of selected rows.
    EXPECT_EQ(selectedRowCount(), row.moves ? 0 : split(row.selectedRows).size());
}

// With Gamma and Delta selected and a drag from the system list, Gamma moves and Delta stays where
// it was, though it loses its selection. With nothing selected the drag is still accepted, and
// both lists stay the same.
INSTANTIATE_TEST_SUITE_P(Drags, DragRuleTest,
    testing::Values(DragRow { "SystemToSelected", TDragFrom::System, TDropOn::Selected,
                        "Alpha,kilo", true, "Gamma", "Alpha,beta,Delta,kilo", true },
        DragRow { "SelectedToSystem", TDragFrom::Selected, TDropOn::System, "Delta", true,
            "Alpha,Delta,Gamma,kilo", "beta", true },
        DragRow { "SystemOntoItself", TDragFrom::System, TDropOn::System, "Alpha", false,
            "Alpha,Gamma,kilo", "beta,Delta", false },
        DragRow { "SelectedOntoItself", TDragFrom::Selected, TDropOn::Selected, "beta", false,
            "Alpha,Gamma,kilo", "beta,Delta", false },
        // Only the drag source's selection moves, not the target's.
        DragRow { "OnlyTheSourceSelectionMoves", TDragFrom::System, TDropOn::Selected,
            "Gamma,Delta", true, "Alpha,kilo", "beta,Delta,Gamma", true },
        DragRow { "FromEmptyAreaWithNothingSelected", TDragFrom::System, TDropOn::Selected, "",
            true, "Alpha,Gamma,kilo", "beta,Delta", false },
        DragRow { "FromAnotherWidget", TDragFrom::OtherWidget, TDropOn::Selected, "Alpha", true,
            "Alpha,Gamma,kilo", "beta,Delta", false },
        DragRow { "FromOutsideTheProgram", TDragFrom::Nothing, TDropOn::System, "beta", true,
            "Alpha,Gamma,kilo", "beta,Delta", false }),
    zindle::test::kRowName);

// A drop delivered as the platform delivers it. Offscreen there is no drag
// in progress, so the drop carries no source, as one from another program.
TEST_F(FontListsTest, DropFromOutsideTheProgramIsTakenButMovesNothing)
{
    // Both lists get a selected row, and the dropped text below is the name of one of them, so a
    // drop wrongly treated as a move would show in the lists.
    fill("Alpha,Gamma", "beta", "Alpha,beta");
    auto *data = new QMimeData;
    data->setText(u"Alpha"_s);
    const QPointF at(10, 10);
    QDragEnterEvent enter(
        at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    // The enter event goes first, as in a real drag, and both events go to the viewport, where an
    // item view receives them.
    QApplication::sendEvent(selected->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(selected->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Reported as a copy, so no view removes rows of its own accord.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(system->names(), split("Alpha,Gamma"));
    EXPECT_EQ(selected->names(), split("beta"));
    // The events only point to the data and do not own it, so it must outlive both of them and is
    // freed here.
    delete data;
}

// ---------------------------------------------------------------- sorting

TEST(FontListBoxTest, SortingIgnoresLetterCaseAndKeepsLaterAdditionsSorted)
{
    TFontListBox list;
    for (const char *name : { "delta", "Bravo", "alpha", "Charlie" })
        list.addName(QString::fromLatin1(name));
    // Until sorting is switched on, names stay in the order they were added.
    EXPECT_EQ(list.names(), split("delta,Bravo,alpha,Charlie"));

    // Switching sorting on reorders the rows already there, and later additions are put in place.
    // BRAVO2 goes between Bravo and Charlie; by character code it would come before Bravo, and
    // alpha would come after Charlie.
    list.setSorted(true);
    EXPECT_EQ(list.names(), split("alpha,Bravo,Charlie,delta"));
    list.addName(u"BRAVO2"_s);
    list.addName(u"Able"_s);
    EXPECT_EQ(list.names(), split("Able,alpha,Bravo,BRAVO2,Charlie,delta"));
}

TEST(FontListBoxTest, IndexOfIgnoresLetterCaseAndDeletingRowMinusOneDeletesNothing)
{
    TFontListBox list;
    list.addName(u"DejaVu Sans"_s);
    list.addName(u"dejavu sans"_s);
    // Two rows match when case is ignored, and the first of them is returned.
    EXPECT_EQ(list.indexOfName(u"DEJAVU SANS"_s), 0);
    EXPECT_EQ(list.indexOfName(u"DejaVu Serif"_s), -1);
    // -1 is what indexOfName() returns for an absent name, so its result can be passed on without
    // a check. Row 2 is one past the last of the two rows and is ignored likewise.
    list.deleteRow(-1);
    list.deleteRow(2);
    EXPECT_EQ(list.count(), 2);
}

// ---------------------------------------------------------------- rows

TEST_F(FontListsTest, EachRowIsItsTextHeightInItsOwnFaceAt16PointsPlusTwo)
{
    fill("", "DejaVu Sans,DejaVu Sans Mono,DejaVu Serif", "");
    selected->doItemsLayout();
    for (int row = 0; row < selected->count(); ++row) {
        const QString name = selected->name(row);
        QFont face(name);
        face.setPointSize(16);
        // The expected height is worked out anew for each row, because faces of the same point
        // size can differ in height.
        const int expected = QFontMetrics(face).height() + 2;
        EXPECT_EQ(selected->visualItemRect(selected->item(row)).height(), expected)
            << qPrintable(name);
    }
}

TEST_F(FontListsTest, RowIsDrawnInItsOwnFaceAndTheSelectedRowHighlighted)
{
    // Sorted, DejaVu Sans Mono is row 0 and stays plain, while DejaVu Serif is row 1 and is
    // selected; the rectangles below depend on that order.
    fill("", "DejaVu Sans Mono,DejaVu Serif", "DejaVu Serif");
    selected->doItemsLayout();
    QApplication::processEvents();
    // Grabbing the viewport rather than the whole list lets the item rectangles serve as positions
    // in the picture, as long as one view pixel is one image pixel.
    const QImage shot = selected->viewport()->grab().toImage();
    const QRect plainRow = selected->visualItemRect(selected->item(0));
    const QRect selectedRow = selected->visualItemRect(selected->item(1));
    // The highlight may come from the active or the inactive colour group, depending on whether
    // the window is active, so either is accepted for the selected row.
    const QColor highlight = selected->palette().color(QPalette::Inactive, QPalette::Highlight);
    const QColor active = selected->palette().color(QPalette::Active, QPalette::Highlight);

    // Two pixels in from the right edge, at half height, lies beyond the name, so the colour read
    // there is the row's background and not part of a letter.
    const QColor rightOfText = shot.pixelColor(selectedRow.right() - 2, selectedRow.center().y());
    EXPECT_TRUE(rightOfText == highlight || rightOfText == active)
        << qPrintable(rightOfText.name());
    EXPECT_NE(shot.pixelColor(plainRow.right() - 2, plainRow.center().y()), highlight);

    // Something was written in the row, starting at its left edge.
    bool inked = false;
    // The row's own background is the reference: a pixel in its first 20 columns that differs from
    // it counts as ink, and the search stops at the first one.
    const QColor base = shot.pixelColor(plainRow.right() - 2, plainRow.center().y());
    for (int x = 0; x < 20 && !inked; ++x)
        for (int y = plainRow.top(); y <= plainRow.bottom() && !inked; ++y)
            inked = shot.pixelColor(x, y) != base;
    EXPECT_TRUE(inked);
}

struct RowFaceRow
{
    const char *name;
    const char16_t *row;
    // The family the row is drawn in; empty: the default face.
    const char16_t *family;
};

class RowFaceTest : public FontListsTest, public testing::WithParamInterface<RowFaceRow>
{
};

// A name that no installed family bears is drawn and measured in the default
// face, without asking fontconfig for a match; its row is as high as that
// face's text.
TEST_P(RowFaceTest, RowIsDrawnInItsFamilyOrTheDefaultFace)
{
    const RowFaceRow &row = GetParam();
    // The cast is unchecked; ListsUseTheSharedRowDelegate verifies that the delegate really has
    // this type.
    const auto *delegate = static_cast<TFontRowDelegate *>(selected->itemDelegate());
    const QString name = QString::fromUtf16(row.row);
    const QFont face = delegate->rowFont(name);
    const QString expected
        = *row.family ? QString::fromUtf16(row.family) : QApplication::font().family();
    // Case is ignored because a font asked for as "dejavu serif" may report its family in either
    // spelling.
    EXPECT_EQ(face.family().compare(expected, Qt::CaseInsensitive), 0) << qPrintable(face.family());
    EXPECT_EQ(face.pointSize(), 16);

    QFont measured = *row.family ? QFont(expected) : QApplication::font();
    measured.setPointSize(16);
    selected->clear();
    // Added directly and not through fill(), whose split() would drop the empty name that one case
    // needs.
    selected->addName(name);
    selected->doItemsLayout();
    EXPECT_EQ(
        selected->visualItemRect(selected->item(0)).height(), QFontMetrics(measured).height() + 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, RowFaceTest,
    testing::Values(RowFaceRow { "InstalledFamily", u"DejaVu Serif", u"DejaVu Serif" },
        RowFaceRow { "InstalledFamilyInOtherCase", u"dejavu serif", u"DejaVu Serif" },
        RowFaceRow { "NoSuchFamily", u"No Such Family Anywhere", u"" },
        RowFaceRow {
            "LongNameOfNoFamily", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", u"" },
        RowFaceRow { "EmptyName", u"", u"" }),
    zindle::test::kRowName);

// A face that lacks a letter of its own name (a face for another script, a
// symbol face) would show boxes: its row writes the name in the default face
// and a sample in the face, after the name and on its baseline. Every row of
// the real system list writes only characters its faces have.
TEST_F(FontListsTest, EveryRowOfTheSystemListWritesOnlyCharactersItsFacesHave)
{
    const auto *delegate = static_cast<TFontRowDelegate *>(system->itemDelegate());
    // Only printed at the end, not checked, because the number depends on the fonts installed.
    int sampled = 0;
    for (const QString &name : system->names()) {
        const TFontRowDelegate::TRowLook look = delegate->rowLook(name);
        const QFont own = delegate->rowFont(name);
        const QFontMetrics ownMetrics(own);
        if (look.sample.isEmpty()) {
            // The name is drawn in another family than the row's own face, so that face has no
            // letters to answer for.
            if (look.nameFont.family() != own.family())
                continue;
            // Converting to UCS-4 joins surrogate pairs, so a character outside the basic plane is
            // looked up whole. Spaces are exempt, as they draw nothing.
            for (const char32_t c : QStringView(name).toUcs4())
                EXPECT_TRUE(QChar::isSpace(c) || ownMetrics.inFontUcs4(c))
                    << qPrintable(name) << " lacks U+" << std::hex << quint32(c);
            continue;
        }
        ++sampled;
        EXPECT_EQ(look.nameFont.family(), QApplication::font().family()) << qPrintable(name);
        EXPECT_EQ(look.nameFont.pointSize(), 16) << qPrintable(name);
        // Every character of the sample must be in the face, spaces included, or the sample would
        // itself show boxes.
        for (const char32_t c : QStringView(look.sample).toUcs4())
            EXPECT_TRUE(ownMetrics.inFontUcs4(c))
                << qPrintable(name) << " lacks U+" << std::hex << quint32(c);
        // The sample follows the name.
        EXPECT_GT(delegate->textWidth(name), QFontMetrics(look.nameFont).horizontalAdvance(name))
            << qPrintable(name);
    }
    std::cout << sampled << " of " << system->count() << " rows show a sample\n";
}

// The row that shows a sample is as high as the taller part of name and
// sample above and below their common baseline, plus 2.
TEST_F(FontListsTest, RowWithASampleHoldsBothFaces)
{
    const auto *delegate = static_cast<TFontRowDelegate *>(system->itemDelegate());
    QString sampledName;
    // The name has to be found before fill() empties the system list; it is kept as a copy and so
    // survives that.
    for (const QString &name : system->names()) {
        if (!delegate->rowLook(name).sample.isEmpty()) {
            sampledName = name;
            break;
        }
    }
    // Whether such a face exists depends on the machine, so its absence skips the test and does
    // not fail it.
    if (sampledName.isEmpty())
        GTEST_SKIP() << "every installed face draws its own name";
    const QFontMetrics nameMetrics(delegate->rowLook(sampledName).nameFont);
    const QFontMetrics sampleMetrics(delegate->rowFont(sampledName));
    fill("", "", "");
    selected->addName(sampledName);
    selected->doItemsLayout();
    // The parts are compared separately because both texts share a baseline. With ascent 20 and
    // descent 5 for the name and 18 and 9 for the sample, the row is 20 + 9 + 2 = 31 high, while
    // the taller face alone would give only 29.
    EXPECT_EQ(selected->visualItemRect(selected->item(0)).height(),
        qMax(nameMetrics.ascent(), sampleMetrics.ascent())
            + qMax(nameMetrics.descent(), sampleMetrics.descent()) + 2)
        << qPrintable(sampledName);
}

TEST_F(FontListsTest, ListsUseTheSharedRowDelegate)
{
    EXPECT_NE(qobject_cast<TFontRowDelegate *>(system->itemDelegate()), nullptr);
    EXPECT_EQ(system->itemDelegate(), selected->itemDelegate());
    // With uniform sizes the view would take one row's size for all of them, but here the height
    // depends on each row's face.
    EXPECT_FALSE(system->uniformItemSizes());
}

} // namespace

} // namespace zindle

// The two font lists: their rows, the moves by ">>" and "<<", and the drag
// rules.
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "mainwindowfixture.h"
#include "zindle.h"

#include <QApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace zindle {

using namespace zindle::test;

namespace {

using namespace Qt::StringLiterals;

QStringList split(const char *names)
{
    return QString::fromLatin1(names).split(u',', Qt::SkipEmptyParts);
}

class FontListsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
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
        const QStringList toSelect = split(selectedRows);
        for (auto [list, names] :
            { std::pair { system, systemNames }, std::pair { selected, selectedNames } }) {
            list->clear();
            for (const QString &name : split(names))
                list->addName(name);
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setSelected(toSelect.contains(list->name(row)));
        }
    }

    int selectedRowCount() const
    {
        return static_cast<int>(system->selectedItems().size() + selected->selectedItems().size());
    }

    TFontListBox *system = nullptr;
    TFontListBox *selected = nullptr;
};

// ---------------------------------------------------------------- moves

struct MoveRow
{
    const char *name;
    const char *system;
    const char *selected;
    const char *selectedRows;
    const char *button;
    const char *systemAfter;
    const char *selectedAfter;
    bool moves;
};

void PrintTo(const MoveRow &row, std::ostream *out)
{
    *out << row.name;
}

class MoveButtonTest : public FontListsTest, public testing::WithParamInterface<MoveRow>
{
};

TEST_P(MoveButtonTest, ButtonMovesTheSelectedRowsToTheirSortedPlaces)
{
    const MoveRow &row = GetParam();
    fill(row.system, row.selected, row.selectedRows);
    QTest::mouseClick(controlOf<QToolButton>(*window, row.button), Qt::LeftButton);

    EXPECT_EQ(system->names(), split(row.systemAfter));
    EXPECT_EQ(selected->names(), split(row.selectedAfter));
    // After a move no row is selected; with nothing to move nothing changes.
    EXPECT_EQ(selectedRowCount(), row.moves ? 0 : split(row.selectedRows).size());
}

INSTANTIATE_TEST_SUITE_P(Moves, MoveButtonTest,
    testing::Values(MoveRow { "RightOne", "Alpha,Beta,Gamma", "", "Beta", "spdRight", "Alpha,Gamma",
                        "Beta", true },
        MoveRow { "RightThreeAtOnceArriveSorted", "alpha,Beta,delta,Echo,gamma", "Charlie,Foxtrot",
            "alpha,delta,gamma", "spdRight", "Beta,Echo", "alpha,Charlie,delta,Foxtrot,gamma",
            true },
        MoveRow { "LeftOne", "Alpha,Gamma", "beta,Delta", "beta", "spdLeft", "Alpha,beta,Gamma",
            "Delta", true },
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
            "Alpha,Alpha", true }),
    [](const testing::TestParamInfo<MoveRow> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- drag rules

enum class TDragFrom { System, Selected, OtherWidget, Nothing };
enum class TDropOn { System, Selected };

struct DragRow
{
    const char *name;
    TDragFrom from;
    TDropOn on;
    const char *selectedRows;
    bool accepted;
    const char *systemAfter;
    const char *selectedAfter;
    bool moves;
};

void PrintTo(const DragRow &row, std::ostream *out)
{
    *out << row.name;
}

class DragRuleTest : public FontListsTest, public testing::WithParamInterface<DragRow>
{
};

TEST_P(DragRuleTest, ListAcceptsOnlyTheOtherListAndMovesTheDragSourcesSelection)
{
    const DragRow &row = GetParam();
    fill("Alpha,Gamma,kilo", "beta,Delta", row.selectedRows);
    QWidget other;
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
    EXPECT_EQ(selectedRowCount(), row.moves ? 0 : split(row.selectedRows).size());
}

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
    [](const testing::TestParamInfo<DragRow> &info) { return std::string(info.param.name); });

// A drop delivered as the platform delivers it. Offscreen there is no drag
// in progress, so the drop carries no source, as one from another program.
TEST_F(FontListsTest, DropFromOutsideTheProgramIsTakenButMovesNothing)
{
    fill("Alpha,Gamma", "beta", "Alpha,beta");
    auto *data = new QMimeData;
    data->setText(u"Alpha"_s);
    const QPointF at(10, 10);
    QDragEnterEvent enter(
        at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(selected->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(selected->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Reported as a copy, so no view removes rows of its own accord.
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_EQ(system->names(), split("Alpha,Gamma"));
    EXPECT_EQ(selected->names(), split("beta"));
    delete data;
}

// ---------------------------------------------------------------- sorting

TEST(FontListBoxTest, SortingIgnoresLetterCaseAndKeepsLaterAdditionsSorted)
{
    TFontListBox list;
    for (const char *name : { "delta", "Bravo", "alpha", "Charlie" })
        list.addName(QString::fromLatin1(name));
    EXPECT_EQ(list.names(), split("delta,Bravo,alpha,Charlie"));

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
    EXPECT_EQ(list.indexOfName(u"DEJAVU SANS"_s), 0);
    EXPECT_EQ(list.indexOfName(u"DejaVu Serif"_s), -1);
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
        const int expected = QFontMetrics(face).height() + 2;
        EXPECT_EQ(selected->visualItemRect(selected->item(row)).height(), expected)
            << qPrintable(name);
    }
}

TEST_F(FontListsTest, RowIsDrawnInItsOwnFaceAndTheSelectedRowHighlighted)
{
    fill("", "DejaVu Sans Mono,DejaVu Serif", "DejaVu Serif");
    selected->doItemsLayout();
    QApplication::processEvents();
    const QImage shot = selected->viewport()->grab().toImage();
    const QRect plainRow = selected->visualItemRect(selected->item(0));
    const QRect selectedRow = selected->visualItemRect(selected->item(1));
    const QColor highlight = selected->palette().color(QPalette::Inactive, QPalette::Highlight);
    const QColor active = selected->palette().color(QPalette::Active, QPalette::Highlight);

    const QColor rightOfText = shot.pixelColor(selectedRow.right() - 2, selectedRow.center().y());
    EXPECT_TRUE(rightOfText == highlight || rightOfText == active)
        << qPrintable(rightOfText.name());
    EXPECT_NE(shot.pixelColor(plainRow.right() - 2, plainRow.center().y()), highlight);

    // Something was written in the row, starting at its left edge.
    bool inked = false;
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

void PrintTo(const RowFaceRow &row, std::ostream *out)
{
    *out << row.name;
}

class RowFaceTest : public FontListsTest, public testing::WithParamInterface<RowFaceRow>
{
};

// A name that no installed family bears is drawn and measured in the default
// face, without asking fontconfig for a match; its row is as high as that
// face's text.
TEST_P(RowFaceTest, RowIsDrawnInItsFamilyOrTheDefaultFace)
{
    const RowFaceRow &row = GetParam();
    const auto *delegate = static_cast<TFontRowDelegate *>(selected->itemDelegate());
    const QString name = QString::fromUtf16(row.row);
    const QFont face = delegate->rowFont(name);
    const QString expected
        = *row.family ? QString::fromUtf16(row.family) : QApplication::font().family();
    EXPECT_EQ(face.family().compare(expected, Qt::CaseInsensitive), 0) << qPrintable(face.family());
    EXPECT_EQ(face.pointSize(), 16);

    QFont measured = *row.family ? QFont(expected) : QApplication::font();
    measured.setPointSize(16);
    selected->clear();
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
    [](const testing::TestParamInfo<RowFaceRow> &info) { return std::string(info.param.name); });

TEST_F(FontListsTest, ListsUseTheSharedRowDelegate)
{
    EXPECT_NE(qobject_cast<TFontRowDelegate *>(system->itemDelegate()), nullptr);
    EXPECT_EQ(system->itemDelegate(), selected->itemDelegate());
    EXPECT_FALSE(system->uniformItemSizes());
}

} // namespace

} // namespace zindle

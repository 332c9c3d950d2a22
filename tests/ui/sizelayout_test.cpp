// Where the size group's rows stand in each size mode, as the user sees
// them: the rows of the mode shown inside the group, their label, box and
// spin button clear of the option buttons and of each other, and the first
// row's caption.
#include "mainwindowfixture.h"
#include "rownames.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

struct SizeLayoutRow
{
    const char *name;
    const char *checked;
    std::vector<const char *> shownRows;
    const char16_t *caption;
};

class SizeLayoutTest : public MainWindowFixture, public testing::WithParamInterface<SizeLayoutRow>
{
};

QRect geometryIn(const QWidget *ancestor, const QWidget *control)
{
    return QRect(control->mapTo(ancestor, QPoint(0, 0)), control->size());
}

TEST_P(SizeLayoutTest, RowsOfTheModeShowInsideTheGroupClearOfEachOther)
{
    startWindow();
    const SizeLayoutRow &row = GetParam();
    control<QRadioButton>(row.checked)->setChecked(true);
    auto *group = control<QGroupBox>("grpSizeOpt");
    const QRect inside = group->contentsRect();

    // What each option button draws: its mark and its caption.
    std::vector<QRect> taken;
    for (const char *name : { "rdoSameSize", "rdoRandSize" }) {
        auto *button = control<QWidget>(name);
        QRect drawn = geometryIn(group, button);
        drawn.setWidth(qMin(button->width(), button->sizeHint().width()));
        taken.push_back(drawn);
    }
    for (const char *name : { "pnlFont", "pnlMin" }) {
        auto *panel = control<QWidget>(name);
        const bool shown = std::find_if(row.shownRows.begin(), row.shownRows.end(),
                               [name](const char *r) { return qstrcmp(r, name) == 0; })
            != row.shownRows.end();
        EXPECT_EQ(panel->isVisible(), shown) << name;
        if (!shown)
            continue;
        for (QWidget *part : panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect rect = geometryIn(group, part);
            EXPECT_TRUE(inside.contains(rect)) << qPrintable(part->objectName());
            for (const QRect &other : taken)
                EXPECT_FALSE(rect.intersects(other)) << qPrintable(part->objectName());
            taken.push_back(rect);
        }
    }
    EXPECT_EQ(control<QLabel>("lblFontSize")->text(), QString::fromUtf16(row.caption));
}

INSTANTIATE_TEST_SUITE_P(Modes, SizeLayoutTest,
    testing::Values(SizeLayoutRow { "SameSize", "rdoSameSize", { "pnlFont" }, u"Font Size" },
        SizeLayoutRow {
            "RandomSizes", "rdoRandSize", { "pnlFont", "pnlMin" }, u"Maximum Font Size" }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

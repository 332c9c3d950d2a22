// The font hint: the decision table, the wrapping, and the hint shown on the
// real lists.
#include "fonthint.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "mainwindowfixture.h"
#include "rownames.h"
#include "zindle.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// Only the addresses of these two matter: they stand for two different lists, and the values are
// not read here.
const int kSystemList = 1;
const int kSelectedList = 2;

struct HintRow
{
    const char *name;
    const int *list; // null: the pointer is over some other control
    int row; // -1: on no row
    // Added to the text width of 80 used below: 15 puts the pointer at x = 95, and -40 puts it at
    // 40, on the text itself.
    int pointerRightOfText;
    const int *lastList; // the memory before the decision
    int lastRow;
    bool shows;
    // Checked only when the hint shows; refused rows leave it false.
    bool keepsLastPlace;
};

class FontHintDecisionTest : public testing::TestWithParam<HintRow>
{
};

TEST_P(FontHintDecisionTest, DecidesWhetherAndWhereTheHintShows)
{
    const HintRow &row = GetParam();
    // The two places differ, so the position in the decision tells whether the remembered place or
    // the pointer's was taken.
    const QPoint lastPlace(300, 400);
    const QPoint newPlace(120, 240);
    const TFontHintMemory before { row.lastList, row.lastRow, lastPlace };

    TFontHintQuery query;
    query.list = row.list;
    query.row = row.row;
    query.textWidth = 80;
    query.cursorX = 80 + row.pointerRightOfText;
    query.hintPos = newPlace;
    const TFontHintDecision decision = decideFontHint(query, before);
    const TFontHintMemory &after = decision.memory;

    EXPECT_EQ(decision.show, row.shows);
    if (!row.shows) {
        // A refusal leaves the memory as it was.
        EXPECT_EQ(after.list, row.lastList);
        EXPECT_EQ(after.row, row.lastRow);
        EXPECT_EQ(after.pos, lastPlace);
        return;
    }
    // The remembered place is kept only when both list and row match the memory. Row 4 after row 4
    // of the same list stays at (300, 400); row 5, or row 4 of the other list, moves to (120,
    // 240).
    EXPECT_EQ(decision.pos, row.keepsLastPlace ? lastPlace : newPlace);
    EXPECT_EQ(after.list, row.list);
    EXPECT_EQ(after.row, row.row);
    // The place shown becomes the remembered one, which is what lets a later query on the same row
    // stay put.
    EXPECT_EQ(after.pos, decision.pos);
}

// The rows bracket the limit to the right of the text: 20 pixels still shows, 25 is refused. The
// refused rows start from a filled memory, so a decision that cleared it would fail. Row 0 with an
// empty memory (null, -1) guards against taking "nothing remembered" for row zero.
INSTANTIATE_TEST_SUITE_P(Hints, FontHintDecisionTest,
    testing::Values(
        HintRow { "FifteenPixelsRightOfTextShows", &kSystemList, 3, 15, nullptr, -1, true, false },
        HintRow { "TwentyPixelsRightOfTextShows", &kSystemList, 3, 20, nullptr, -1, true, false },
        HintRow { "TwentyFivePixelsRightOfTextRefused", &kSystemList, 3, 25, &kSystemList, 2, false,
            false },
        HintRow { "OnTheTextShows", &kSelectedList, 0, -40, nullptr, -1, true, false },
        HintRow { "BelowTheLastRowRefused", &kSystemList, -1, 0, &kSystemList, 1, false, false },
        HintRow { "NotAListRefused", nullptr, 3, 0, &kSystemList, 3, false, false },
        HintRow {
            "FirstHintOnRowZeroShowsAtThePointer", &kSystemList, 0, 0, nullptr, -1, true, false },
        HintRow { "SameRowKeepsItsPlace", &kSystemList, 4, 0, &kSystemList, 4, true, true },
        HintRow { "OtherRowMovesToThePointer", &kSystemList, 5, 0, &kSystemList, 4, true, false },
        HintRow { "SameRowOfTheOtherListMovesToThePointer", &kSelectedList, 4, 0, &kSystemList, 4,
            true, false }),
    zindle::test::kRowName);

TEST(WrapHintTextTest, BreaksAtSpacesWithinTheWidthAndKeepsLongWordsWhole)
{
    // Measured in the tooltip's own font, so the number of lines depends on the machine; the
    // checks therefore ask for more than one line rather than an exact split.
    const QFontMetrics metrics(QToolTip::font());
    const QString name = u"Noto Sans Canadian Aboriginal Syllabics Extended Bold"_s;
    const QStringList lines = wrapHintText(name, metrics, 150);
    EXPECT_GT(lines.size(), 1);
    // Joining with single spaces must give the name back, so a break replaces exactly one space
    // and no word is lost or cut.
    EXPECT_EQ(lines.join(u' '), name);
    for (const QString &line : lines) {
        // A line without a space is a single word, which may be wider than the limit.
        if (line.contains(u' ')) {
            EXPECT_LE(metrics.horizontalAdvance(line), 150) << qPrintable(line);
        }
    }
    EXPECT_EQ(wrapHintText(u"Short"_s, metrics, 150), QStringList { u"Short"_s });
    // Sixty wide letters stand for a word that cannot fit in 150 pixels: it keeps a line to itself
    // and the next word starts another.
    const QString longWord(60, u'W');
    EXPECT_EQ(wrapHintText(longWord + u" x"_s, metrics, 150), (QStringList { longWord, u"x"_s }));
}

// The hint on the real list, asked for as the platform does when the pointer
// rests.
class FontHintOnListTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        makeWindow();
        window->show();
        window->activateWindow();
        selected = controlOf<TFontListBox>(*window, "lsUseFonts");
        selected->addName(u"DejaVu Serif"_s);
        // Lays out the new row at once, so that the rectangle read next is its real place in the
        // viewport.
        selected->doItemsLayout();
        rowRect = selected->visualItemRect(selected->item(0));
        // The cast is unchecked: it holds only while the list's delegate is a TFontRowDelegate,
        // and must change along with it.
        textWidth = static_cast<TFontRowDelegate *>(selected->itemDelegate())
                        ->textWidth(u"DejaVu Serif"_s);
    }

    void TearDown() override
    {
        // The tooltip belongs to the whole application, so one left open would be seen by the next
        // test's visibility checks.
        QToolTip::hideText();
        MainWindowFixture::TearDown();
    }

    // Takes viewport coordinates. The event goes straight to the viewport and the real mouse
    // pointer does not move.
    void restPointerAt(QPoint pos)
    {
        QHelpEvent event(QEvent::ToolTip, pos, selected->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(selected->viewport(), &event);
    }

    TFontListBox *selected = nullptr;
    QRect rowRect;
    int textWidth = 0;
};

TEST_F(FontHintOnListTest, FifteenPixelsRightOfTheTextShowsTheFullName)
{
    restPointerAt(QPoint(textWidth + 15, rowRect.center().y()));
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_TRUE(QToolTip::text().contains(u"DejaVu Serif"_s)) << qPrintable(QToolTip::text());
}

TEST_F(FontHintOnListTest, TwentyFivePixelsRightOfTheTextHidesTheHint)
{
    // Shows the hint first, so that the wait at the end proves it was hidden and not merely never
    // shown.
    restPointerAt(QPoint(textWidth / 2, rowRect.center().y()));
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    restPointerAt(QPoint(textWidth + 25, rowRect.center().y()));
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

// While the pointer stays over the list the hint is decided anew every
// second: moved off the row's text, the hint goes away without a new rest.
TEST_F(FontHintOnListTest, RecheckHidesTheHintWhenThePointerHasLeftTheText)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QPoint onText(textWidth / 2, rowRect.center().y());
    // Moves the real pointer as well, so that it agrees with the position in the event.
    QCursor::setPos(selected->viewport()->mapToGlobal(onText));
    restPointerAt(onText);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));

    // No help event follows this move, unlike in the test before, so hiding the hint cannot come
    // from a new request.
    QCursor::setPos(
        selected->viewport()->mapToGlobal(QPoint(textWidth + 25, rowRect.center().y())));
    // Five seconds leave room for several of the one-second checks.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));
}

TEST_F(FontHintOnListTest, BelowTheLastRowShowsNoHint)
{
    // The point asked about must lie inside the viewport but under the only row; in a shorter list
    // this test would not be about empty space.
    ASSERT_LT(rowRect.bottom() + 10, selected->viewport()->height());
    restPointerAt(QPoint(5, rowRect.bottom() + 10));
    // Gives a hint that was wrongly asked for the chance to appear before its absence is checked.
    QApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace

} // namespace zindle

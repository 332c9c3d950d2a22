// The main window's "About" button: each press shows a fresh About dialog,
// owned by the window, modally, and frees it when it closes.
#include "aboutdia.h"
#include "zindle.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

struct Press
{
    bool shown = false;
    QPointer<TfrmAbout> dialog; // observed only
};

// Presses the button and closes the modal dialog it shows.
Press pressAndClose(QPushButton *button, QWidget *window)
{
    Press press;
    QPointer<TfrmAbout> &seen = press.dialog;
    QTimer::singleShot(0, window, [&] {
        EXPECT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<TfrmAbout *>(QApplication::activeModalWidget()); }));
        seen = qobject_cast<TfrmAbout *>(QApplication::activeModalWidget());
        EXPECT_TRUE(seen);
        if (!seen)
            return;
        press.shown = true;
        EXPECT_EQ(seen->parentWidget(), window);
        EXPECT_TRUE(seen->isModal());
        seen->reject();
    });
    button->click();
    // Whatever happened, no timer may outlive this press.
    QCoreApplication::processEvents();
    return press;
}

TEST(AboutButton, EachPressShowsAFreshDialogFreedAfterwards)
{
    TfrmZindle window;
    auto *about = window.findChild<QPushButton *>(u"cmdAbout"_s);
    ASSERT_NE(about, nullptr);

    const Press first = pressAndClose(about, &window);
    ASSERT_TRUE(first.shown);
    EXPECT_TRUE(first.dialog.isNull()) << "the first dialog is freed when it closes";
    EXPECT_TRUE(window.findChildren<TfrmAbout *>().isEmpty());

    const Press second = pressAndClose(about, &window);
    ASSERT_TRUE(second.shown);
    EXPECT_TRUE(second.dialog.isNull()) << "the second dialog is freed when it closes";
    EXPECT_TRUE(window.findChildren<TfrmAbout *>().isEmpty());
}

} // namespace

} // namespace zindle

// The main window as the widget tests use it: made, shown and active, with
// its controls found by name and its settings file in a temporary folder of
// each test's own, so no test starts from what another one saved.
#pragma once

#include "settingslocation.h"
#include "settingssandbox.h"
#include "zindle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace zindle::test {

template<typename T> T *controlOf(const QObject &window, const char *name)
{
    T *control = window.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

class MainWindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsFolder.isValid());
        zindle::overrideSettingsFolder(settingsFolder.path());
    }

    void TearDown() override
    {
        if (window && window->isVisible())
            window->hide();
        window.reset();
        zindle::overrideSettingsFolder(zindle::test::sandboxSettingsFolder());
    }

    // Makes the window, which reads the settings file as a start does.
    void makeWindow() { window = std::make_unique<TfrmZindle>(); }

    // Makes and shows the window and waits until it is the active one.
    void startWindow()
    {
        makeWindow();
        window->show();
        activate();
    }

    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template<typename T> T *control(const char *name) const { return controlOf<T>(*window, name); }

    // Handles events as the window's own loop does until done() holds, or
    // the deadline passes. QTest::qWaitFor sleeps between its passes, which
    // would let long work that goes on from the event loop (a run, a layout)
    // take one step per sleep.
    template<typename Done> static bool runEventsUntil(Done done, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        // Wakes the loop now and then, also when no event comes.
        QTimer tick;
        tick.start(100);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return true;
    }

    QTemporaryDir settingsFolder;
    std::unique_ptr<TfrmZindle> window;
};

} // namespace zindle::test

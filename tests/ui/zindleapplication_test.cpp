// The application object catches what no handler caught; this binary makes
// its own TZindleApplication instead of using the shared test main.
#include "messageboxes.h"
#include "zindleapplication.h"

#include <QEvent>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zindle;
using namespace zindle::test;

namespace {

// Throws on QEvent::User and counts QEvent::User + 1, so one object can show both the failure and
// that delivery still works after it.
class TThrowingObject final : public QObject
{
public:
    int handled = 0;

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Cannot write the settings file");
        if (event->type() == QEvent::Type(QEvent::User + 1)) {
            ++handled;
            return true;
        }
        return QObject::event(event);
    }
};

TEST(ZindleApplicationTest, IsNamedZindle)
{
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Zindle"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Zindle"));
}

// The window system takes the window's icon and menu entry from this name.
TEST(ZindleApplicationTest, NamesItsDesktopEntry)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("app.zindle.Zindle"));
}

TEST(ZindleApplicationTest, AnExceptionLeavingAnEventHandlerShowsTheErrorBoxAndTheProgramGoesOn)
{
    TThrowingObject target;
    TMessageBoxes boxes;
    QEvent failing(QEvent::User);
    // sendEvent delivers synchronously, so the exception must be caught inside this call; if it
    // escaped, the test would end before the checks below.
    QCoreApplication::sendEvent(&target, &failing);

    ASSERT_TRUE(boxes.anyShown());
    EXPECT_EQ(boxes.first().title, QStringLiteral("Zindle"));
    // The thrown text has no full stop, but the box is expected to show one.
    EXPECT_EQ(boxes.first().text, QStringLiteral("Cannot write the settings file."));
    EXPECT_EQ(boxes.first().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.first().buttonCount, 1);

    // postEvent takes ownership, so this event must be on the heap, unlike the stack event given
    // to sendEvent.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 1)));
    // Delivers the queued event now, as no event loop runs here.
    QCoreApplication::sendPostedEvents(&target);
    EXPECT_EQ(target.handled, 1);
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the application object, which loads the platform plugin when constructed; a
    // non-empty value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TZindleApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The wait window of the mail request as the X server shows it. mailwait.sh
// runs this binary on Qt's xcb platform under Xvfb. A window manager of the
// test's own maps each window a moment after it is asked to, as a window
// manager framing it does. The mail launcher is a stand-in that, once
// started, looks for the window titled "Please wait..." and takes a picture
// of it from the X server with ImageMagick's import, then exits as xdg-email
// does when no mail program is set up.
#include "aboutdia.h"
#include "fakemaillauncher.h"
#include "maillauncher.h"
#include "messageboxes.h"
#include "wait.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

using namespace zindle;
using namespace zindle::test;

namespace {

using namespace Qt::StringLiterals;

// Takes the window manager's part on the X server: every window is mapped
// a reaction time after the program asks for it, and every change of
// geometry is made as asked. Between the request and the mapping the
// program sees no exposure, as while a real window manager frames a window.
class TSlowWindowManager
{
public:
    explicit TSlowWindowManager(std::chrono::milliseconds reaction)
        : FReaction(reaction)
        , FConnection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(FConnection))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
        const uint32_t mask
            = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t *error = xcb_request_check(FConnection,
            xcb_change_window_attributes_checked(FConnection, root, XCB_CW_EVENT_MASK, &mask));
        if (error) {
            free(error);
            return;
        }
        FRunning = true;
        FThread = std::thread([this] { run(); });
    }
    ~TSlowWindowManager()
    {
        FStop = true;
        if (FThread.joinable())
            FThread.join();
        xcb_disconnect(FConnection);
    }
    TSlowWindowManager(const TSlowWindowManager &) = delete;
    TSlowWindowManager &operator=(const TSlowWindowManager &) = delete;

    bool isRunning() const { return FRunning; }

private:
    using TClock = std::chrono::steady_clock;

    struct TPendingMap
    {
        xcb_window_t window;
        TClock::time_point due;
    };

    void run()
    {
        pollfd connection { xcb_get_file_descriptor(FConnection), POLLIN, 0 };
        while (!FStop) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(FConnection)) {
                handle(event);
                free(event);
            }
            const TClock::time_point now = TClock::now();
            for (auto it = FPending.begin(); it != FPending.end();) {
                if (it->due > now) {
                    ++it;
                    continue;
                }
                xcb_map_window(FConnection, it->window);
                it = FPending.erase(it);
            }
            xcb_flush(FConnection);
            // Wakes for the next event or the next mapping that falls due.
            ::poll(&connection, 1, 10);
        }
    }

    void handle(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const auto *request = reinterpret_cast<const xcb_map_request_event_t *>(event);
            FPending.push_back({ request->window, TClock::now() + FReaction });
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            const auto *request = reinterpret_cast<const xcb_configure_request_event_t *>(event);
            std::vector<uint32_t> values;
            const uint16_t mask = request->value_mask;
            // In the order of the mask's bits, as the protocol lists them.
            if (mask & XCB_CONFIG_WINDOW_X)
                values.push_back(uint32_t(int32_t(request->x)));
            if (mask & XCB_CONFIG_WINDOW_Y)
                values.push_back(uint32_t(int32_t(request->y)));
            if (mask & XCB_CONFIG_WINDOW_WIDTH)
                values.push_back(request->width);
            if (mask & XCB_CONFIG_WINDOW_HEIGHT)
                values.push_back(request->height);
            if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH)
                values.push_back(request->border_width);
            if (mask & XCB_CONFIG_WINDOW_SIBLING)
                values.push_back(request->sibling);
            if (mask & XCB_CONFIG_WINDOW_STACK_MODE)
                values.push_back(request->stack_mode);
            xcb_configure_window(FConnection, request->window, mask, values.data());
            break;
        }
        default:
            break;
        }
    }

    std::chrono::milliseconds FReaction;
    xcb_connection_t *FConnection;
    std::vector<TPendingMap> FPending;
    std::atomic<bool> FStop { false };
    bool FRunning = false;
    std::thread FThread;
};

// The wait window as it draws itself, and where its icon and caption stand,
// in device pixels, taken as the window is hidden again.
class WaitPicture : public QObject
{
public:
    WaitPicture() { qApp->installEventFilter(this); }
    ~WaitPicture() override { qApp->removeEventFilter(this); }

    QImage drawn;
    QRect icon;
    QRect caption;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *wait = qobject_cast<TfrmWait *>(watched);
        if (wait && event->type() == QEvent::Hide) {
            drawn = wait->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal ratio = drawn.devicePixelRatio();
            const auto device = [ratio](const QRect &r) {
                return QRect(
                    (QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
            };
            icon = device(wait->findChild<QLabel *>(u"FIcon"_s)->geometry());
            caption = device(wait->findChild<QLabel *>(u"lblCaption"_s)->geometry());
        }
        return false;
    }
};

// The share of the area's pixels that the shot shows as the window drew
// them, within a small difference.
double sameShare(const QImage &shot, const QImage &drawn, const QRect &area)
{
    const QRect inside = area.intersected(shot.rect()).intersected(drawn.rect());
    if (inside.isEmpty())
        return 0;
    int same = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor a = shot.pixelColor(x, y);
            const QColor b = drawn.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                    + std::abs(a.blue() - b.blue())
                < 24)
                ++same;
        }
    }
    return double(same) / double(area.width() * area.height());
}

TEST(MailWaitOnX11, WaitWindowIsOnScreenWithCaptionAndIconWhenTheLauncherStarts)
{
    FakeMailLauncher launcher;
    ASSERT_TRUE(launcher.isValid());
    const QString picture = launcher.path() + u".png"_s;
    const QString found = launcher.path() + u".window"_s;
    ASSERT_TRUE(launcher.write("#!/bin/sh\n"
                               "id=$(xdotool search --onlyvisible --name '^Please wait\\.\\.\\.$' "
                               "2>/dev/null | head -n1)\n"
                               "printf '%s' \"$id\" > '"
            + QFile::encodeName(found) + "'\n[ -n \"$id\" ] && import -window \"$id\" png:'"
            + QFile::encodeName(picture) + "'\nexit 3\n",
        true));
    setMailLauncherName(u"xdg-email"_s);
    QApplication::setApplicationDisplayName(u"Zindle"_s);

    TSlowWindowManager windowManager(std::chrono::milliseconds(500));
    ASSERT_TRUE(windowManager.isRunning()) << "another window manager runs on this display";
    WaitPicture wait;
    TMessageBoxes boxes;
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(about.findChild<QLabel *>(u"lblEmail"_s), Qt::LeftButton);

    QFile window(found);
    ASSERT_TRUE(window.open(QIODevice::ReadOnly)) << "the launcher did not run";
    ASSERT_FALSE(window.readAll().isEmpty())
        << "no visible window titled \"Please wait...\" when the launcher started";
    const QImage shot(picture);
    ASSERT_FALSE(shot.isNull()) << "import took no picture of the wait window";
    ASSERT_FALSE(wait.drawn.isNull());
    const QImage screen = shot.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), wait.drawn.size()) << "import took another window";

    // An undrawn window shows black, or whatever stood there before.
    EXPECT_GT(sameShare(screen, wait.drawn, wait.icon), 0.9)
        << "the icon was not on screen when the launcher started";
    EXPECT_GT(sameShare(screen, wait.drawn, wait.caption), 0.9)
        << "the caption was not on screen when the launcher started";

    // And the user is told that no mail program took the message.
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(boxes.first().text.contains(u"hello@zindle.app"_s));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

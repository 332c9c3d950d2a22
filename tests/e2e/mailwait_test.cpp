// The wait window of the mail request as the X server shows it. mailwait.sh
// runs this binary on Qt's xcb platform under Xvfb. The mail launcher is a
// stand-in that, once started, looks for the window titled "Please wait..."
// and takes a picture of it from the X server with ImageMagick's import,
// then exits as xdg-email does when no mail program is set up.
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
#include <gtest/gtest.h>

using namespace zindle;
using namespace zindle::test;

namespace {

using namespace Qt::StringLiterals;

// Where the wait window's icon and caption stand, in device pixels, read as
// the window is hidden again.
class WaitPlaces : public QObject
{
public:
    WaitPlaces() { qApp->installEventFilter(this); }
    ~WaitPlaces() override { qApp->removeEventFilter(this); }

    QRect icon;
    QRect caption;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *wait = qobject_cast<TfrmWait *>(watched);
        if (wait && event->type() == QEvent::Hide) {
            const qreal ratio = wait->devicePixelRatioF();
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

int countPixels(const QImage &image, const QRect &area, bool (*counts)(const QColor &))
{
    int found = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (counts(image.pixelColor(x, y)))
                ++found;
        }
    }
    return found;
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

    WaitPlaces places;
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
    ASSERT_TRUE(places.icon.isValid());

    // The information icon is coloured; an undrawn window is black or
    // holds whatever stood there before.
    const int iconColour = countPixels(shot, places.icon,
        [](const QColor &c) { return c.hsvSaturation() > 80 && c.value() > 80; });
    EXPECT_GT(iconColour, places.icon.width() * places.icon.height() / 10)
        << "the icon was not drawn when the launcher started";
    // The caption is dark text on the window's light background.
    const int text
        = countPixels(shot, places.caption, [](const QColor &c) { return c.value() < 100; });
    const int background = countPixels(shot, places.caption,
        [](const QColor &c) { return c.value() > 180 && c.hsvSaturation() < 30; });
    EXPECT_GT(text, 20) << "the caption was not drawn when the launcher started";
    EXPECT_GT(background, places.caption.width() * places.caption.height() / 2)
        << "the caption's background was not drawn when the launcher started";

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

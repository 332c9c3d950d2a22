// The About dialog and the wait window on the offscreen platform. This test
// program is linked with the project's version note, so its own executable
// carries the version the dialog reads.
#include "aboutdia.h"
#include "designedgeometry.h"
#include "fakemaillauncher.h"
#include "maillauncher.h"
#include "messageboxes.h"
#include "rownames.h"
#include "wait.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
namespace zindle {

using test::designedGeometries;
using test::FakeMailLauncher;
using test::TMessageBoxes;

namespace {

using zindle::test::PrintTo;

QString projectVersionText()
{
    return QString::asprintf("%d.%.2d.%.2d.%.2d", ZINDLE_TEST_VERSION_PART1,
        ZINDLE_TEST_VERSION_PART2, ZINDLE_TEST_VERSION_PART3, ZINDLE_TEST_VERSION_PART4);
}

// One colour throughout, so a picture made from it can be recognised by a single pixel even after
// it has been scaled.
QPixmap solidPixmap(const QColor &color)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(color);
    return pixmap;
}

// Searches all descendants, so the labels inside Panel1 are found from the dialog as well. The
// result is null when the name is unknown or the control is not a T; a control that is no label
// needs its type given.
template<typename T = QLabel> T *control(QWidget &form, const char16_t *name)
{
    return form.findChild<T *>(QString::fromUtf16(name));
}

// Records every URL that the desktop is asked to open with https.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // The handler is registered for the whole process and is called by slot name through the
    // meta-object. That is why this class needs Q_OBJECT, a slot called open, and the moc file
    // included at the end.
    UrlRecorder() { QDesktopServices::setUrlHandler(u"https"_s, this, "open"); }
    // Must be undone before the object goes, or a later https link would still be sent to it.
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(u"https"_s); }
    // In the order of opening, with repeats kept, so a test can check the number of openings too.
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls << url; }
};

// Watches the wait windows: how often one was shown and hidden, and whether
// the mail launcher had already run at each moment.
class WaitWatcher : public QObject
{
public:
    // The launcher is only observed and must outlive the watcher. Without one the shows and hides
    // are still counted, and both launcher flags stay false.
    explicit WaitWatcher(const FakeMailLauncher *launcher = nullptr)
        : FLauncher(launcher)
    {
        // A filter on the application sees the events of every widget. The wait window comes into
        // being inside the click handler, so a test has no chance to put a filter on the window
        // itself.
        qApp->installEventFilter(this);
    }
    ~WaitWatcher() override { qApp->removeEventFilter(this); }

    int shown = 0;
    int hidden = 0;
    // Both flags describe the latest show and the latest hide; they prove an order only together
    // with counts of one.
    bool launcherHadRunWhenShown = false;
    bool launcherHadRunWhenHidden = false;
    QString caption;

protected:
    // Returns false on every path, so each event still reaches its receiver and watching changes
    // nothing.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *wait = qobject_cast<TfrmWait *>(watched);
        if (!wait)
            return false;
        if (event->type() == QEvent::Show) {
            ++shown;
            caption = wait->windowTitle();
            launcherHadRunWhenShown = FLauncher && FLauncher->ran();
        } else if (event->type() == QEvent::Hide) {
            ++hidden;
            launcherHadRunWhenHidden = FLauncher && FLauncher->ran();
        }
        return false;
    }

private:
    const FakeMailLauncher *FLauncher;
};

// Lists what is on screen at this moment; hidden top-level widgets may still exist and are left
// out.
QList<QWidget *> visibleTopLevels()
{
    QList<QWidget *> visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible << widget;
    }
    return visible;
}

// Sets the application-wide state the dialog depends on before each test. The icon and the
// launcher name are put back afterwards, also when a test stopped at a failed assertion; the
// display name stays set.
class AboutDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setApplicationDisplayName(u"Zindle"_s);
        // Has to be in place before a test makes its dialog; ShowsTheApplicationIcon looks for
        // this red.
        QApplication::setWindowIcon(QIcon(solidPixmap(Qt::red)));
        zindle::setMailLauncherName(u"xdg-email"_s);
    }
    void TearDown() override
    {
        // Tests may have pointed this at a missing or fake launcher, which must not carry over
        // into the next test.
        zindle::setMailLauncherName(u"xdg-email"_s);
        QApplication::setWindowIcon(QIcon());
    }
};

TEST_F(AboutDialog, ShowsTitleVersionCopyrightAndLinks)
{
    TfrmAbout about;
    EXPECT_EQ(about.windowTitle(), u"About"_s);
    EXPECT_EQ(control(about, u"lblAppName")->text(), u"Zindle v."_s + projectVersionText());
    EXPECT_EQ(control(about, u"lblCopyRight")->text(), u"\u00A9 2026 The Zindle developers"_s);
    EXPECT_EQ(control(about, u"Label1")->text(), u"Website:"_s);
    EXPECT_EQ(control(about, u"Label2")->text(), u"email:"_s);
    EXPECT_EQ(control(about, u"lblHyperlink")->text(), u"zindle.app"_s);
    EXPECT_EQ(control(about, u"lblEmail")->text(), u"hello@zindle.app"_s);
    EXPECT_EQ(control<QPushButton>(about, u"cmdOk")->text(), u"Ok"_s);
}

// Set in a copy of this program that removes its own file first.
constexpr char kRemoveSelfVariable[] = "ZINDLE_TEST_ABOUT_REMOVE_SELF";

// The version is read from the running image itself: an executable deleted
// or replaced since it started, standing in a folder whose name is no UTF-8,
// still shows its version. The test runs a copy of this program from such a
// folder, and the copy deletes its own file before it makes the dialog.
TEST_F(AboutDialog, VersionIsReadFromTheRunningImage)
{
    // The same test plays two parts: the copy finds the variable set and takes the branch below,
    // while the first process finds it empty and goes on to make the copy.
    const QByteArray self = qgetenv(kRemoveSelfVariable);
    if (!self.isEmpty()) {
        // Removing the name does not end the running program, whose image stays in use, but
        // opening the executable by its old path fails from here on. A version read through that
        // path would therefore be missed.
        ASSERT_EQ(::unlink(self.constData()), 0);
        TfrmAbout about;
        EXPECT_EQ(control(about, u"lblAppName")->text(), u"Zindle v."_s + projectVersionText());
        return;
    }
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // "caf" and a Latin-1 e acute: no valid UTF-8.
    const QByteArray folder = QFile::encodeName(dir.path()) + "/caf\xE9";
    // The folder is made from raw bytes, since a trip through QString could change the byte that
    // is not UTF-8.
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray copy = folder + "/zindle_about_aboutforms_test";
    std::error_code error;
    // The link leads to the running executable whatever its path or the current folder is.
    std::filesystem::copy_file("/proc/self/exe", copy.constData(), error);
    ASSERT_FALSE(error) << error.message();
    // The owner needs the execute permission for execl, whatever mode the copying left.
    ASSERT_EQ(::chmod(copy.constData(), 0700), 0);

    const pid_t child = fork();
    if (child == 0) {
        ::setenv(kRemoveSelfVariable, copy.constData(), 1);
        ::execl(copy.constData(), copy.constData(),
            "--gtest_filter=AboutDialog.VersionIsReadFromTheRunningImage", nullptr);
        // Reached only when execl fails, since success replaces this process. _exit skips the exit
        // handlers and buffered output inherited from the parent, and the status 127 makes the
        // parent's check fail.
        _exit(127);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    // The clean-up has to wait for the copy to end, or it could remove the file before it was
    // started. The copy normally has deleted itself by then, so the unlink that follows matters
    // only when it did not get that far; rmdir needs the folder empty.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::unlink(copy.constData());
    ::rmdir(folder.constData());
    // The exit status means something only after a normal exit; a copy ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the copy did not show the version";
}

// The other title checks format their expected text with projectVersionText, so a mistake in its
// format could go unnoticed if the dialog shared it. This one compares with a literal, which holds
// for one version only, hence the skip.
TEST_F(AboutDialog, ProjectVersionReadsOneZeroOneWithTwoDigitParts)
{
    if (ZINDLE_TEST_VERSION_PART1 != 1 || ZINDLE_TEST_VERSION_PART2 != 1
        || ZINDLE_TEST_VERSION_PART3 != 0 || ZINDLE_TEST_VERSION_PART4 != 0)
        GTEST_SKIP() << "the project's version is no longer 1.1.0.0";
    TfrmAbout about;
    EXPECT_EQ(control(about, u"lblAppName")->text(), u"Zindle v.1.01.00.00"_s);
}

// The dialog keeps its form's size, and every control stands where the form
// puts it: the labels keep their corner as they grow to fit their text, the
// icon as it takes its picture's size.
TEST_F(AboutDialog, ControlsStandWhereDesigned)
{
    // The expected places are read from the form in the source tree when the test runs, so moving
    // a control in the form needs no change here.
    const QHash<QString, QRect> designed
        = designedGeometries(QStringLiteral(ZINDLE_SOURCE_DIR "/src/about/aboutdia.ui"));
    // A missing name would give an empty rectangle from value(), and the comparisons below would
    // then fail with a misleading message.
    ASSERT_TRUE(designed.contains(u"frmAbout"_s)) << "the form cannot be read";
    TfrmAbout about;
    EXPECT_EQ(about.size(), designed.value(u"frmAbout"_s).size());
    EXPECT_EQ(control(about, u"imgIcon")->geometry(), designed.value(u"imgIcon"_s));
    EXPECT_EQ(control<QPushButton>(about, u"cmdOk")->geometry(), designed.value(u"cmdOk"_s));
    auto *panel = control<QFrame>(about, u"Panel1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), designed.value(u"Panel1"_s));
    // A form stores positions relative to the parent, so the positions compared below mean
    // something only if these four really sit in Panel1.
    for (const char16_t *name : { u"Label1", u"lblHyperlink", u"Label2", u"lblEmail" })
        EXPECT_EQ(control(about, name)->parentWidget(), panel)
            << QString::fromUtf16(name).toStdString();
    for (const char16_t *name :
        { u"lblAppName", u"lblCopyRight", u"Label1", u"lblHyperlink", u"Label2", u"lblEmail" }) {
        const QString label = QString::fromUtf16(name);
        ASSERT_TRUE(designed.contains(label)) << label.toStdString();
        EXPECT_EQ(control(about, name)->pos(), designed.value(label).topLeft())
            << label.toStdString();
    }
}

TEST_F(AboutDialog, LinksLookLikeLinksAndTitleIsLarger)
{
    TfrmAbout about;
    for (const char16_t *name : { u"lblHyperlink", u"lblEmail" }) {
        const QLabel *link = control(about, name);
        EXPECT_TRUE(link->font().underline());
        // The role is checked instead of a colour, because the palette supplies the colour when
        // the label is painted. The next test looks at the painted pixels.
        EXPECT_EQ(link->foregroundRole(), QPalette::Link);
    }
    // Compared with the dialog's own font, since the size of the platform's font is not fixed.
    EXPECT_GT(control(about, u"lblAppName")->font().pointSizeF(), about.font().pointSizeF());
    EXPECT_EQ(control(about, u"lblCopyRight")->font().pointSizeF(), about.font().pointSizeF());
}

// On a dark theme a fixed blue would be unreadable: the links take whatever
// link colour the palette gives, also when it changes after the dialog is made.
TEST_F(AboutDialog, LinksAreDrawnInThePalettesLinkColour)
{
    TfrmAbout about;
    const QColor linkColour(255, 170, 0);
    QPalette dark = about.palette();
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Link, linkColour);
    // Set after the dialog is made, so the labels must pick up the change by inheriting it.
    about.setPalette(dark);
    for (const char16_t *name : { u"lblHyperlink", u"lblEmail" }) {
        QLabel *link = control(about, name);
        // grab() paints the label into a picture, so the dialog need not be shown.
        const QImage image = link->grab().toImage();
        bool drawnInLinkColour = false;
        // One pixel of exactly this colour is enough. Smoothed edges of the letters blend with the
        // background and would not match, so asking for more would make the test depend on the
        // font.
        for (int y = 0; y < image.height() && !drawnInLinkColour; ++y) {
            for (int x = 0; x < image.width() && !drawnInLinkColour; ++x)
                drawnInLinkColour = image.pixelColor(x, y) == linkColour;
        }
        EXPECT_TRUE(drawnInLinkColour) << QString::fromUtf16(name).toStdString();
    }
}

TEST_F(AboutDialog, ShowsTheApplicationIcon)
{
    TfrmAbout about;
    const QPixmap icon = control(about, u"imgIcon")->pixmap();
    ASSERT_FALSE(icon.isNull());
    const QImage image = icon.toImage();
    // The centre is red at whatever size the icon was drawn, as the source picture is one solid
    // colour.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
}

TEST_F(AboutDialog, OkComesFirstInTheTabOrder)
{
    TfrmAbout about;
    about.show();
    about.activateWindow();
    // Activation and focus may arrive only after further events, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return about.focusWidget() == control<QPushButton>(about, u"cmdOk"); }));
}

TEST_F(AboutDialog, OkClosesTheModalDialog)
{
    TfrmAbout about;
    // exec() does not return until the dialog closes, so the click is queued first and runs inside
    // the dialog's own event loop.
    QTimer::singleShot(0, &about,
        [&] { QTest::mouseClick(control<QPushButton>(about, u"cmdOk"), Qt::LeftButton); });
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutDialog, WebLinkOpensTheCaptionOverHttps)
{
    UrlRecorder recorder;
    TfrmAbout about;
    about.show();
    auto *link = control(about, u"lblHyperlink");
    QTest::mouseClick(link, Qt::LeftButton);
    // The caption is read at each click.
    link->setText(u"example.org/zindle"_s);
    // The click lands in the middle of the label, so the label is first fitted to its new text.
    link->adjustSize();
    QTest::mouseClick(link, Qt::LeftButton);
    // Comparing the whole list also shows that each click opened exactly one address.
    EXPECT_EQ(recorder.urls,
        (QList<QUrl> { QUrl(u"https://zindle.app"_s), QUrl(u"https://example.org/zindle"_s) }));
}

TEST_F(AboutDialog, EmailLinkShowsWaitWindowAndMailsTheShownAddress)
{
    FakeMailLauncher launcher;
    ASSERT_TRUE(launcher.install());
    WaitWatcher watcher(&launcher);
    TMessageBoxes boxes;
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isVisible(); }));

    // The click is delivered directly, so its handler has returned before the checks below run.
    QTest::mouseClick(control(about, u"lblEmail"), Qt::LeftButton);

    EXPECT_EQ(launcher.arguments(), QStringList { u"mailto:hello@zindle.app?subject=Zindle"_s });
    // The mail program has the message: nothing to say.
    EXPECT_EQ(boxes.texts(), std::vector<QString>());
    EXPECT_EQ(watcher.shown, 1);
    EXPECT_EQ(watcher.hidden, 1);
    EXPECT_EQ(watcher.caption, u"Please wait..."_s);
    // Together with the counts of one, these two flags fix the order: the wait window appears, the
    // launcher runs, the window goes.
    EXPECT_FALSE(watcher.launcherHadRunWhenShown);
    EXPECT_TRUE(watcher.launcherHadRunWhenHidden);
    // Being hidden is not enough: the window must have been freed, or each click would leave
    // another child behind.
    EXPECT_TRUE(about.findChildren<TfrmWait *>().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }));

    // The caption is read at each click.
    control(about, u"lblEmail")->setText(u"other@example.org"_s);
    QTest::mouseClick(control(about, u"lblEmail"), Qt::LeftButton);
    EXPECT_EQ(launcher.arguments(), QStringList { u"mailto:other@example.org?subject=Zindle"_s });
}

// How the launcher fails: missing, not executable, or xdg-email's own
// statuses for no mail program found (3) and a start that failed (4).
struct NoMailProgramRow
{
    // Becomes part of the test's name through kRowName, so it must be unique and made of letters
    // and digits.
    const char *name;
    // Sets up one kind of failure; false means the setup itself failed, which ends the test before
    // a dialog is made.
    std::function<bool(FakeMailLauncher &)> prepare;
};

// Derives from the fixture for its SetUp and TearDown, which matter here because rows replace the
// launcher name.
class EmailLinkWithoutMailProgram : public AboutDialog,
                                    public ::testing::WithParamInterface<NoMailProgramRow>
{
};

TEST_P(EmailLinkWithoutMailProgram, SaysSoWithTheAddressOnceTheWaitWindowIsGone)
{
    FakeMailLauncher launcher;
    ASSERT_TRUE(GetParam().prepare(launcher));
    WaitWatcher watcher;
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isVisible(); }));
    TMessageBoxes boxes;
    bool waitWindowGoneWhenTold = false;
    // Looked at while the message is on screen: once the click has returned, the wait window would
    // be gone in either order and the check would prove nothing.
    boxes.onShown([&](QMessageBox *, int) {
        waitWindowGoneWhenTold = about.findChildren<TfrmWait *>().isEmpty();
    });

    QTest::mouseClick(control(about, u"lblEmail"), Qt::LeftButton);

    ASSERT_EQ(boxes.seen().size(), 1u);
    const TMessageBoxes::TSeen &told = boxes.first();
    EXPECT_EQ(told.title, u"Zindle"_s);
    EXPECT_EQ(told.icon, QMessageBox::Warning);
    EXPECT_TRUE(told.text.startsWith(u"No mail program could be started"_s))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(u"hello@zindle.app"_s)) << told.text.toStdString();
    EXPECT_TRUE(waitWindowGoneWhenTold);
    EXPECT_EQ(watcher.shown, 1);
    EXPECT_EQ(watcher.hidden, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &about; }));
    // Neither the message nor the wait window may stay on screen behind the dialog.
    EXPECT_EQ(visibleTopLevels(), QList<QWidget *> { &about });
}

// In the first two rows no launcher can be started; in the last two it runs and reports failure
// through its exit status. All four must lead to the same message.
INSTANTIATE_TEST_SUITE_P(Launchers, EmailLinkWithoutMailProgram,
    ::testing::Values(NoMailProgramRow { "LauncherMissing",
                          [](FakeMailLauncher &) {
                              zindle::setMailLauncherName(u"zindle-no-such-mail-launcher"_s);
                              return true;
                          } },
        NoMailProgramRow { "LauncherNotExecutable",
            [](FakeMailLauncher &launcher) {
                // By its path: on PATH the real launcher further on would run.
                zindle::setMailLauncherName(launcher.path());
                return launcher.write("#!/bin/sh\n", false);
            } },
        NoMailProgramRow {
            "NoMailProgramFound", [](FakeMailLauncher &launcher) { return launcher.install(3); } },
        NoMailProgramRow { "MailProgramFailedToStart",
            [](FakeMailLauncher &launcher) { return launcher.install(4); } }),
    zindle::test::kRowName);

TEST_F(AboutDialog, NoMailProgramMessageCopiesTheAddress)
{
    FakeMailLauncher launcher;
    ASSERT_TRUE(launcher.install(3));
    // A known other text, so that an address left over from earlier cannot make the test pass.
    QApplication::clipboard()->setText(u"before"_s);
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isVisible(); }));
    // Differs from the form's address, so copying a fixed address instead of the caption would
    // fail.
    control(about, u"lblEmail")->setText(u"other@example.org"_s);
    TMessageBoxes boxes;
    boxes.onShown([](QMessageBox *box, int) {
        for (QAbstractButton *button : box->buttons()) {
            // The role finds the copying button without relying on its caption; standard buttons
            // such as Ok have other roles.
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
    });

    QTest::mouseClick(control(about, u"lblEmail"), Qt::LeftButton);

    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(QApplication::clipboard()->text(), u"other@example.org"_s);
}

// --- The wait window ------------------------------------------------------

TEST(WaitWindow, CaptionAndText)
{
    TfrmWait wait;
    EXPECT_EQ(wait.windowTitle(), u"Please wait..."_s);
    EXPECT_EQ(control(wait, u"lblCaption")->text(),
        u"Please wait while we try to get your default email softaware running..."_s);
    const QHash<QString, QRect> designed
        = designedGeometries(QStringLiteral(ZINDLE_SOURCE_DIR "/src/about/wait.ui"));
    ASSERT_TRUE(designed.contains(u"lblCaption"_s)) << "the form cannot be read";
    // Only the corner is compared with the form, as the label's width follows its text.
    EXPECT_EQ(control(wait, u"lblCaption")->pos(), designed.value(u"lblCaption"_s).topLeft());
    EXPECT_FALSE(wait.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(wait.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

TEST(WaitWindow, IconShowsTheInformationPictureWhenShown)
{
    TfrmWait wait;
    wait.show();
    const QLabel *icon = control(wait, u"FIcon");
    ASSERT_NE(icon, nullptr);
    // A child counts as visible only while its window is shown, hence the show() above.
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->pixmap().isNull());
}

TEST(WaitWindow, IconCentredVerticallyAndAsFarFromTheLeft)
{
    TfrmWait wait;
    wait.show();
    const QLabel *icon = control(wait, u"FIcon");
    ASSERT_NE(icon, nullptr);
    // Checked first because the icon's place is derived from it; another height would move the
    // icon in both directions.
    EXPECT_EQ(wait.height(), 111);
    // 111 / 2 - 32 / 2 = 55 - 16
    EXPECT_EQ(icon->geometry(), QRect(39, 39, 32, 32));
}

TEST(WaitWindow, WidthFollowsTheMeasuredCaption)
{
    TfrmWait wait;
    wait.show();
    const QLabel *caption = control(wait, u"lblCaption");
    // The width the text needs on one line in the font really used, which differs between systems.
    const int measured
        = caption->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, caption->text()).width();
    // A narrower label would cut off the end of the text.
    EXPECT_GE(caption->width(), measured);
    // The window grows with the label by a fixed amount: a label 400 wide gives 400 + 117 + 39 =
    // 556. The 39 equals the icon's distance from the left edge.
    EXPECT_EQ(wait.width(), caption->width() + 117 + 39);
}

} // namespace

} // namespace zindle

#include "aboutforms_test.moc"

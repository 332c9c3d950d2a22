// The About dialog of the Windows build: the title shows the version resource
// of the running program, and the e-mail link reaches Simple MAPI's library
// (the project's stand-in MAPI32.DLL beside the test program) while the wait
// window is shown; a mail program that cannot take the message is told.
#include "aboutdia.h"
#include "messageboxes.h"
#include "rownames.h"
#include "wait.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

QString projectVersionText()
{
    return QString::asprintf("%d.%.2d.%.2d.%.2d", ZINDLE_TEST_VERSION_PART1,
        ZINDLE_TEST_VERSION_PART2, ZINDLE_TEST_VERSION_PART3, ZINDLE_TEST_VERSION_PART4);
}

QLabel *label(QWidget &form, const char16_t *name)
{
    return form.findChild<QLabel *>(QString::fromUtf16(name));
}

// Counts the wait windows shown and hidden, and whether the mail library had
// been called when each happened.
class TWaitWatcher : public QObject
{
public:
    explicit TWaitWatcher(QString log)
        : FLog(std::move(log))
    {
        qApp->installEventFilter(this);
    }
    ~TWaitWatcher() override { qApp->removeEventFilter(this); }

    int shown = 0;
    int hidden = 0;
    bool calledWhenShown = false;
    bool calledWhenHidden = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!qobject_cast<TfrmWait *>(watched))
            return false;
        if (event->type() == QEvent::Show) {
            ++shown;
            calledWhenShown = QFile::exists(FLog);
        } else if (event->type() == QEvent::Hide) {
            ++hidden;
            calledWhenHidden = QFile::exists(FLog);
        }
        return false;
    }

private:
    QString FLog;
};

TEST(AboutDialogOnWindows, TitleShowsTheRunningProgramsVersionResource)
{
    // The program names itself on start; a test program has to say it.
    QApplication::setApplicationDisplayName(u"Zindle"_s);
    TfrmAbout about;
    EXPECT_EQ(label(about, u"lblAppName")->text(), u"Zindle v."_s + projectVersionText());
}

TEST(AboutDialogOnWindows, EmailLinkReachesSimpleMapiWhileTheWaitWindowShows)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(u"mapi.log"_s);
    SetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_LOG", reinterpret_cast<LPCWSTR>(log.utf16()));
    TWaitWatcher watcher(log);
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isVisible(); }));

    QTest::mouseClick(label(about, u"lblEmail"), Qt::LeftButton);
    SetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_LOG", nullptr);

    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "MAPISendMail was not called";
    const QStringList received = QString::fromLatin1(file.readAll()).split(u'\n');
    EXPECT_TRUE(received.contains(u"message.lpszSubject=Zindle"_s))
        << received.join(u' ').toStdString();
    EXPECT_TRUE(received.contains(u"recips[0].lpszAddress=hello@zindle.app"_s));
    EXPECT_TRUE(received.contains(u"flFlags=9"_s));
    EXPECT_EQ(watcher.shown, 1);
    EXPECT_EQ(watcher.hidden, 1);
    EXPECT_FALSE(watcher.calledWhenShown);
    EXPECT_TRUE(watcher.calledWhenHidden);
    EXPECT_TRUE(about.findChildren<TfrmWait *>().isEmpty());
}

// MAPISendMail's result, as the stand-in library is told to give it: whether
// the user is told that no mail program took the message.
struct TMapiResultCase
{
    const char *name;
    const wchar_t *result;
    bool told;
};

class MapiResultTest : public testing::TestWithParam<TMapiResultCase>
{
};

TEST_P(MapiResultTest, EmailLinkTellsWhenNoMailProgramTookTheMessage)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(u"mapi.log"_s);
    SetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_LOG", reinterpret_cast<LPCWSTR>(log.utf16()));
    SetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_RESULT", GetParam().result);
    test::TMessageBoxes boxes;
    TfrmAbout about;
    about.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.isVisible(); }));

    QTest::mouseClick(label(about, u"lblEmail"), Qt::LeftButton);
    SetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_RESULT", nullptr);
    SetEnvironmentVariableW(L"ZINDLE_MAPI_STUB_LOG", nullptr);

    ASSERT_TRUE(QFile::exists(log)) << "MAPISendMail was not called";
    if (!GetParam().told) {
        EXPECT_FALSE(boxes.anyShown());
        return;
    }
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_TRUE(boxes.first().text.contains(u"hello@zindle.app"_s))
        << boxes.first().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Results, MapiResultTest,
    testing::Values(TMapiResultCase { "Success", L"0", false },
        // The user cancelled in the mail program's window: it was there.
        TMapiResultCase { "UserAbort", L"1", false }, TMapiResultCase { "Failure", L"2", true },
        TMapiResultCase { "LoginFailure", L"3", true }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

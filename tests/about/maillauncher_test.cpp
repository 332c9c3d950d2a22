// The mail request as the desktop's mail launcher receives it, through a fake
// xdg-email on PATH that records its arguments.
#include "fakemaillauncher.h"
#include "maillauncher.h"
#include "mailrequest.h"
#include "rownames.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

using zindle::test::decodeMailto;
using zindle::test::FakeMailLauncher;

namespace {

using zindle::test::PrintTo;

// Each test sets a launcher name, calls SendMailMessage and checks the returned number, often
// together with the arguments the fake script logged. The script's own exit status is passed
// through; -1 stands for a launcher that is not found, and 1 for one that is found but cannot be
// run or is killed by a signal. The launcher name and PATH are shared by the whole process, so the
// fixture resets the name around each test and the fake restores PATH when it is destroyed.
class MailLauncher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fake.isValid());
        zindle::setMailLauncherName(u"xdg-email"_s);
    }
    // Runs even when an assertion ended the test early, so a changed name does not reach the next
    // test.
    void TearDown() override { zindle::setMailLauncherName(u"xdg-email"_s); }

    // Built before SetUp and destroyed after TearDown. Fakes declared inside a test go first,
    // which matters because each one restores the PATH it found: the inner one must put back the
    // value that still contains this directory.
    FakeMailLauncher fake;
};

TEST_F(MailLauncher, DefaultLauncherIsXdgEmail)
{
    EXPECT_EQ(zindle::mailLauncherName(), u"xdg-email"_s);
}

TEST_F(MailLauncher, AboutRequestOpensAMessageToTheAddressWithTheSubject)
{
    ASSERT_TRUE(fake.install());
    // The arguments are positional: subject, body, attachment, sender name and address, then name
    // and address for To, Cc and Bcc.
    const int result
        = SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"hello@zindle.app"_s, {}, {}, {}, {});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fake.arguments(), QStringList { u"mailto:hello@zindle.app?subject=Zindle"_s });
}

TEST_F(MailLauncher, EmptyRequestStillStartsTheLauncher)
{
    ASSERT_TRUE(fake.install());
    EXPECT_EQ(SendMailMessage({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}), 0);
    // With no fields at all the URI ends after the scheme, without a question mark.
    EXPECT_EQ(fake.arguments(), QStringList { u"mailto:"_s });
}

// Fields that look like options or carry the URI's own delimiters arrive
// intact inside the one URI argument.
struct RoundTripRow
{
    const char *name;
    // An empty field means that its part must be absent from the URI, not present with an empty
    // value.
    QString subject, body, to, cc, bcc;
};

// MailLauncher already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MailtoRoundTrip : public MailLauncher, public ::testing::WithParamInterface<RoundTripRow>
{
};

TEST_P(MailtoRoundTrip, DecodedUriEqualsTheFields)
{
    const RoundTripRow &row = GetParam();
    ASSERT_TRUE(fake.install());
    // Sender and display names are passed in every row, yet the checks below accept only the
    // addresses, subject and body, so a name that leaked into the URI would fail.
    const int result = SendMailMessage(row.subject, row.body, {}, u"Sender"_s, u"me@example.org"_s,
        u"To Name"_s, row.to, u"Cc Name"_s, row.cc, {}, row.bcc);
    ASSERT_EQ(result, 0);
    const QStringList arguments = fake.arguments();
    // Without an attachment there are no options, and a field split at spaces or taken as an
    // option would change the count.
    ASSERT_EQ(arguments.size(), 1) << arguments.join(u' ').toStdString();
    const auto mailto = decodeMailto(arguments.first());
    ASSERT_TRUE(mailto) << arguments.first().toStdString();
    EXPECT_EQ(mailto->to, row.to.isEmpty() ? QStringList() : QStringList { row.to });
    EXPECT_EQ(mailto->cc, row.cc.isEmpty() ? QStringList() : QStringList { row.cc });
    EXPECT_EQ(mailto->bcc, row.bcc.isEmpty() ? QStringList() : QStringList { row.bcc });
    EXPECT_EQ(mailto->subject.value_or(QString()), row.subject);
    // value_or gives the same empty string for a missing subject and for a bare "subject=", so
    // presence is checked separately.
    EXPECT_EQ(mailto->subject.has_value(), !row.subject.isEmpty());
    EXPECT_EQ(mailto->body.value_or(QString()), row.body);
    EXPECT_EQ(mailto->body.has_value(), !row.body.isEmpty());
    EXPECT_TRUE(mailto->unknown.isEmpty()) << mailto->unknown.join(u' ').toStdString();
}

const RoundTripRow kRoundTripRows[] = {
    { "plain", u"Hello"_s, u"Some text"_s, u"to@example.org"_s, u"cc@example.org"_s,
        u"bcc@example.org"_s },
    { "optionLookingFields", u"--help"_s, u"--attach /etc/passwd"_s, u"--to@example.org"_s,
        u"-c@example.org"_s, u"-b@example.org"_s },
    { "uriDelimiters", u"a&b=c?d#e%41"_s, u"x&subject=evil"_s, u"to?cc=x@example.org"_s,
        u"c,d@example.org"_s, {} },
    { "lineBreaksAndUnicode", u"Gr\u00FC\u00DFe \u20AC"_s, u"line 1\r\nline 2\nline 3"_s,
        u"j\u00F6rg@example.org"_s, {}, {} },
    { "shellMetacharacters", u"$(touch /tmp/zindle-pwned); `id`"_s, u"'\"\\|;<>"_s,
        u"to@example.org"_s, {}, {} },
    { "ccWithoutTo", u"Subject"_s, {}, {}, u"cc@example.org"_s, {} },
};

INSTANTIATE_TEST_SUITE_P(Fields, MailtoRoundTrip, ::testing::ValuesIn(kRoundTripRows),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MailLauncher, AttachmentGoesWithAnAbsolutePath)
{
    ASSERT_TRUE(fake.install());
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    // The working directory belongs to the whole process; it is put back before the checks and
    // before the temporary directory is removed.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    // A relative name that looks like an option becomes an absolute path.
    const int result = SendMailMessage(
        u"Report"_s, {}, u"-rf"_s, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {});
    QDir::setCurrent(saved);
    EXPECT_EQ(result, 0);
    // The file -rf is never created, so the path must come from the name and working directory
    // alone. The options come before the URI.
    const QStringList expected { u"--utf8"_s, u"--attach"_s,
        QFileInfo(work.path() + u"/-rf"_s).absoluteFilePath(),
        u"mailto:to@example.org?subject=Report"_s };
    EXPECT_EQ(fake.arguments(), expected);
}

TEST_F(MailLauncher, ExitStatusIsTheResult)
{
    ASSERT_TRUE(fake.install(4));
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 4);
    // Shows that the 4 came from the script itself.
    EXPECT_TRUE(fake.ran());
}

TEST_F(MailLauncher, MissingLauncherGivesMinusOne)
{
    zindle::setMailLauncherName(u"zindle-no-such-mail-launcher"_s);
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), -1);
}

TEST_F(MailLauncher, EmptyLauncherNameGivesMinusOne)
{
    zindle::setMailLauncherName({});
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), -1);
}

// A name found on PATH only as a file without the execute permission.
TEST_F(MailLauncher, LauncherWithoutExecutePermissionGivesOne)
{
    // Its constructor puts a second directory at the front of PATH, so the bare name is found
    // there; the full path is tried afterwards, and both must give 1 rather than the -1 of a
    // missing launcher.
    FakeMailLauncher locked(u"zindle-locked-launcher"_s);
    ASSERT_TRUE(locked.write("#!/bin/sh\nexit 0\n", false));
    zindle::setMailLauncherName(u"zindle-locked-launcher"_s);
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 1);
    zindle::setMailLauncherName(locked.path());
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 1);
}

TEST_F(MailLauncher, LauncherThatCannotStartGivesOne)
{
    // The file is found and executable, but its interpreter does not exist, so starting it fails.
    ASSERT_TRUE(fake.write("#!/nonexistent/zindle-interpreter\n", true));
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 1);
}

TEST_F(MailLauncher, LauncherKilledBySignalGivesOne)
{
    // The shell kills itself through its own process id, so it ends without an exit status to pass
    // on.
    ASSERT_TRUE(fake.write("#!/bin/sh\nkill -KILL $$\n", true));
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 1);
}

// The setting is read at each request; a path names the launcher directly.
TEST_F(MailLauncher, SettingIsReadAtEachRequest)
{
    // It has a different file name, so being first on PATH it does not hide the fake xdg-email.
    FakeMailLauncher other(u"zindle-other-launcher"_s);
    ASSERT_TRUE(other.isValid());
    ASSERT_TRUE(fake.install());
    ASSERT_TRUE(other.install());

    zindle::setMailLauncherName(other.path());
    EXPECT_EQ(
        SendMailMessage(u"One"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 0);
    EXPECT_TRUE(other.ran());
    // Must be checked before the second request, which runs this fake and creates its log.
    EXPECT_FALSE(fake.ran());

    zindle::setMailLauncherName(u"xdg-email"_s);
    EXPECT_EQ(
        SendMailMessage(u"Two"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 0);
    EXPECT_EQ(fake.arguments(), QStringList { u"mailto:to@example.org?subject=Two"_s });
}

// A non-executable file earlier on PATH does not hide an executable one later.
TEST_F(MailLauncher, ExecutableLaterOnPathIsUsed)
{
    ASSERT_TRUE(fake.install());
    FakeMailLauncher shadow; // now first on PATH
    // If this script were run after all, the result would be 9 instead of 0.
    ASSERT_TRUE(shadow.write("#!/bin/sh\nexit 9\n", false));
    EXPECT_EQ(
        SendMailMessage(u"Zindle"_s, {}, {}, {}, {}, {}, u"to@example.org"_s, {}, {}, {}, {}), 0);
    EXPECT_TRUE(fake.ran());
}

} // namespace

} // namespace zindle

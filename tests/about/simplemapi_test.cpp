// The mail request through Simple MAPI, as the mail library receives it: the
// test program's folder holds the project's stand-in MAPI32.DLL
// (mapistub.cpp), which writes every field of the call it receives to a file.
#include "mailrequest.h"
#include "rownames.h"
#include "simplemapi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// The rows set these by designated initializers, which must follow the declaration order; fields
// they leave out stay null strings.
struct TMailFields
{
    QString subject {}, body {}, attachment {};
    QString fromName {}, fromAddress {};
    QString toName {}, toAddress {};
    QString ccName {}, ccAddress {};
    QString bccName {}, bccAddress {};
};

// Plain numbers and characters, because they are compared with text lines in the stub's log. The
// classes appear there as 0 for the originator, 1 for To, 2 for Cc and 3 for Bcc.
struct TExpectedRecip
{
    int recipClass;
    const char *name;
    const char *address;
};

struct TMapiRow
{
    const char *name;
    TMailFields fields;
    const char *subject; // null: none
    const char *noteText;
    std::optional<TExpectedRecip> originator;
    std::vector<TExpectedRecip> recips;
    const char *attachment;
};

// "(null)" is what the stub's TLog::text writes for a null pointer, so the two spellings must stay
// the same.
QString text(const char *value)
{
    return value ? QString::fromLatin1(value) : u"(null)"_s;
}

// The lines must come in the order in which logRecipient writes them, since the two lists are
// compared as a whole.
void addRecipient(QStringList &lines, const QString &prefix, const TExpectedRecip &recip)
{
    lines << prefix + u".ulReserved=0"_s << prefix + u".ulRecipClass=%1"_s.arg(recip.recipClass)
          << prefix + u".lpszName="_s + text(recip.name)
          << prefix + u".lpszAddress="_s + text(recip.address) << prefix + u".ulEIDSize=0"_s
          << prefix + u".lpEntryID=(null)"_s;
}

// What the mail library must receive for a row: session 0, no owner window
// (a test has none), flags MAPI_LOGON_UI | MAPI_DIALOG, the records as filled.
QStringList expectedCall(const TMapiRow &row)
{
    // The 9 is MAPI_LOGON_UI (1) combined with MAPI_DIALOG (8). The sequence of lines follows
    // MAPISendMail in the stub; a field logged there in a new place needs the same change here.
    QStringList lines { u"lhSession=0"_s, u"ulUIParam=(null)"_s, u"flFlags=9"_s, u"ulReserved=0"_s,
        u"lpMessage=(set)"_s, u"message.ulReserved=0"_s,
        u"message.lpszSubject="_s + text(row.subject),
        u"message.lpszNoteText="_s + text(row.noteText), u"message.lpszMessageType=(null)"_s,
        u"message.lpszDateReceived=(null)"_s, u"message.lpszConversationID=(null)"_s,
        u"message.flFlags=0"_s,
        u"message.lpOriginator="_s + (row.originator ? u"(set)"_s : u"(null)"_s) };
    if (row.originator)
        addRecipient(lines, u"originator"_s, *row.originator);
    lines << u"message.nRecipCount=%1"_s.arg(row.recips.size())
          << u"message.lpRecips="_s + (row.recips.empty() ? u"(null)"_s : u"(set)"_s);
    for (size_t i = 0; i < row.recips.size(); ++i)
        addRecipient(lines, u"recips[%1]"_s.arg(i), row.recips[i]);
    lines << u"message.nFileCount=%1"_s.arg(row.attachment ? 1 : 0)
          << u"message.lpFiles="_s + (row.attachment ? u"(set)"_s : u"(null)"_s);
    // The stub logs the details of a file only when there is one. The position 4294967295 is
    // 0xFFFFFFFF printed as an unsigned decimal number.
    if (row.attachment) {
        lines << u"files[0].ulReserved=0"_s << u"files[0].flFlags=0"_s
              << u"files[0].nPosition=4294967295"_s
              << u"files[0].lpszPathName="_s + text(row.attachment)
              << u"files[0].lpszFileName=(null)"_s << u"files[0].lpFileType=(null)"_s;
    }
    return lines;
}

// The stub runs inside the test process and reads its environment variables on each call, so a
// test steers it by setting them before send(). They are process-wide, as is the library name, and
// are therefore put back after each test.
class SimpleMapiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no request is sent without
        // a folder for the log.
        ASSERT_TRUE(FDir.isValid());
        setVariable(L"ZINDLE_MAPI_STUB_LOG", logPath());
        // The {} becomes a null QString, which removes the variable, and the stub then answers
        // SUCCESS_SUCCESS. This also discards a value inherited from the environment the tests
        // were started in.
        setVariable(L"ZINDLE_MAPI_STUB_RESULT", {});
    }
    void TearDown() override
    {
        // Some tests switch to another library; without this, later tests in the same process
        // would go on using it.
        setMapiLibraryName(QString::fromUtf16(kDefaultMapiLibrary));
        setVariable(L"ZINDLE_MAPI_STUB_LOG", {});
        setVariable(L"ZINDLE_MAPI_STUB_RESULT", {});
    }

    static void setVariable(const wchar_t *name, const QString &value)
    {
        // A null pointer deletes the variable, while an empty but non-null string would be passed
        // on as a value. The cast works because wchar_t has 16 bits on Windows, and utf16() ends
        // its text with a zero.
        SetEnvironmentVariableW(
            name, value.isNull() ? nullptr : reinterpret_cast<LPCWSTR>(value.utf16()));
    }

    static int send(const TMailFields &f)
    {
        return SendMailMessage(f.subject, f.body, f.attachment, f.fromName, f.fromAddress, f.toName,
            f.toAddress, f.ccName, f.ccAddress, f.bccName, f.bccAddress);
    }

    QString logPath() const { return FDir.filePath(u"mapi.log"_s); }

    // Without a log there was no call: the folder is new for each test, so the file can only come
    // from a request sent by this test. That makes an absent result usable as proof that the
    // library was not reached.
    std::optional<QStringList> receivedCall() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // Every line ends in a newline, so splitting leaves an empty last piece, which
        // SkipEmptyParts drops; "a=1\nb=2\n" gives two entries.
        return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir FDir;
};

// Adds a row parameter to the existing fixture, so that the table tests and the plain TEST_F tests
// share the same setup and cleanup.
class SimpleMapiRecords : public SimpleMapiTest, public ::testing::WithParamInterface<TMapiRow>
{
};

TEST_P(SimpleMapiRecords, ReachTheMailLibraryFieldByField)
{
    const TMapiRow &row = GetParam();
    EXPECT_EQ(send(row.fields), SUCCESS_SUCCESS);
    const auto received = receivedCall();
    // Must be fatal, because the next line dereferences the optional.
    ASSERT_TRUE(received) << "MAPISendMail was not called";
    EXPECT_EQ(*received, expectedCall(row));
}

// After the fields come the expected subject, text, originator, recipients and attachment, with
// nullptr for a pointer that must arrive as null. Even the row without any text expects a call
// with a message set. The attachment need not exist, since the stub logs its path without opening
// it.
const TMapiRow kMapiRows[] = {
    { "AllEmpty", {}, nullptr, nullptr, std::nullopt, {}, nullptr },
    { "AboutDialogRequest", { .subject = u"Zindle"_s, .toAddress = u"hello@zindle.app"_s },
        "Zindle", nullptr, std::nullopt, { { 1, "hello@zindle.app", "hello@zindle.app" } },
        nullptr },
    { "OnlyCopyRecipientComesFirst", { .ccAddress = u"cc@example.org"_s }, nullptr, nullptr,
        std::nullopt, { { 2, "cc@example.org", "cc@example.org" } }, nullptr },
    { "ThreeRecipientsInOrderWithTheirNames",
        { .toName = u"To Name"_s,
            .toAddress = u"to@example.org"_s,
            .ccAddress = u"cc@example.org"_s,
            .bccName = u"Bcc Name"_s,
            .bccAddress = u"bcc@example.org"_s },
        nullptr, nullptr, std::nullopt,
        { { 1, "To Name", "to@example.org" }, { 2, "cc@example.org", "cc@example.org" },
            { 3, "Bcc Name", "bcc@example.org" } },
        nullptr },
    { "NamesWithoutAddressesAreLeftOut", { .fromName = u"From"_s, .bccName = u"Bcc"_s }, nullptr,
        nullptr, std::nullopt, {}, nullptr },
    { "OriginatorAndText",
        { .body = u"Hello"_s, .fromName = u"Me"_s, .fromAddress = u"me@example.org"_s }, nullptr,
        "Hello", TExpectedRecip { 0, "Me", "me@example.org" }, {}, nullptr },
    { "Attachment", { .attachment = u"C:\\notes\\a.txt"_s }, nullptr, nullptr, std::nullopt, {},
        "C:\\notes\\a.txt" },
};

INSTANTIATE_TEST_SUITE_P(Requests, SimpleMapiRecords, ::testing::ValuesIn(kMapiRows),
    [](const auto &info) { return std::string(info.param.name); });

// --- What the library and its entry point give back ------------------------

TEST_F(SimpleMapiTest, TheMailLibrarysStatusIsTheResult)
{
    // A value apart from 0, 1 and -1, so it cannot be confused with success or with the results
    // for a missing entry point or library.
    setVariable(L"ZINDLE_MAPI_STUB_RESULT", u"1001"_s);
    EXPECT_EQ(send({ .subject = u"Zindle"_s }), 1001);
}

TEST_F(SimpleMapiTest, MissingLibraryGivesMinusOne)
{
    setMapiLibraryName(u"zindle-no-such-mapi.dll"_s);
    EXPECT_EQ(send({ .subject = u"Zindle"_s }), -1);
    // The missing log confirms that the -1 did not come from the stub.
    EXPECT_FALSE(receivedCall());
}

TEST_F(SimpleMapiTest, LibraryWithoutEntryPointGivesOne)
{
    // This library exists on every Windows system but exports no MAPISendMail, so loading succeeds
    // and only the search for the function fails.
    setMapiLibraryName(u"kernel32.dll"_s);
    EXPECT_EQ(send({ .subject = u"Zindle"_s }), 1);
}

TEST_F(SimpleMapiTest, TheLibraryIsFreedAfterTheRequest)
{
    // If the library were already loaded, the last check would say nothing about this request.
    // GetModuleHandleW does not raise the reference count, so looking does not keep it loaded.
    ASSERT_EQ(GetModuleHandleW(L"MAPI32.DLL"), nullptr);
    send({ .subject = u"Zindle"_s });
    // Shows that the library really was loaded and called; otherwise a failed load would satisfy
    // the check that follows.
    ASSERT_TRUE(receivedCall());
    EXPECT_EQ(GetModuleHandleW(L"MAPI32.DLL"), nullptr);
}

} // namespace

} // namespace zindle

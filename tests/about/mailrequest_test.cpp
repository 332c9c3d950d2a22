// The mail request's records, built from the eleven texts.
#include "mailrequest.h"
#include "rownames.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// The order of these fields matches the parameter order of buildMailMessage, and everything()
// fills them by position, so reordering them would silently move texts into other fields. A field
// that is left alone stays a null QString, which stands for a text not given.
struct MailFields
{
    QString subject, body, attachment;
    QString fromName, fromAddress;
    QString toName, toAddress;
    QString ccName, ccAddress;
    QString bccName, bccAddress;
};

// Holds what the finished record must contain, not what was passed in: where a request gives an
// address without a name, name here repeats the address.
struct ExpectedRecip
{
    quint32 recipClass;
    QString name;
    QString address;
};

// One request and the records it must produce. The name becomes part of the test's name, so it has
// to be unique and may use only letters, digits and underscores.
struct RecordRow
{
    const char *name;
    MailFields fields;
    // An empty optional demands a null pointer in the record, which is stricter than accepting a
    // pointer to an empty text.
    std::optional<QString> subject;
    std::optional<QString> body;
    std::optional<ExpectedRecip> originator;
    // Listed in the order the array must have. The size is also the expected nRecipCount, and an
    // empty list demands a null lpRecips.
    std::vector<ExpectedRecip> recips;
    std::optional<QString> attachment;
};

class MailRecordsTable : public ::testing::TestWithParam<RecordRow>
{
protected:
    // Fills the caller's object instead of returning one, because the message points into the same
    // TMailRecords (its originator, recips and file). The strings of f must outlive the records
    // too, since the records keep pointers to them.
    static void build(TMailRecords &records, const MailFields &f)
    {
        buildMailMessage(records, f.subject, f.body, f.attachment, f.fromName, f.fromAddress,
            f.toName, f.toAddress, f.ccName, f.ccAddress, f.bccName, f.bccAddress);
    }
};

// Takes a pointer to QString because the text members of these records point at QString objects,
// not at characters. A failed ASSERT here leaves only this helper; the calling test carries on
// with its next check.
void expectText(const QString *actual, const std::optional<QString> &expected, const char *what)
{
    if (!expected) {
        EXPECT_EQ(actual, nullptr) << what << " must be null";
        return;
    }
    ASSERT_NE(actual, nullptr) << what << " must be set";
    EXPECT_EQ(*actual, *expected) << what;
}

void expectRecip(const MapiRecipDesc &actual, const ExpectedRecip &expected)
{
    EXPECT_EQ(actual.ulReserved, 0u);
    EXPECT_EQ(actual.ulRecipClass, expected.recipClass);
    // Both pointers are asserted before they are dereferenced below, so a missing text is reported
    // as a failure rather than crashing the test program.
    ASSERT_NE(actual.lpszName, nullptr);
    ASSERT_NE(actual.lpszAddress, nullptr);
    EXPECT_EQ(*actual.lpszName, expected.name);
    EXPECT_EQ(*actual.lpszAddress, expected.address);
    EXPECT_EQ(actual.ulEIDSize, 0u);
    EXPECT_EQ(actual.lpEntryID, nullptr);
}

TEST_P(MailRecordsTable, FillsEveryField)
{
    // The row stays alive for the whole test, which the records rely on because they point into
    // row.fields.
    const RecordRow &row = GetParam();
    TMailRecords records;
    build(records, row.fields);
    const MapiMessage &m = records.message;

    EXPECT_EQ(m.ulReserved, 0u);
    expectText(m.lpszSubject, row.subject, "lpszSubject");
    expectText(m.lpszNoteText, row.body, "lpszNoteText");
    EXPECT_EQ(m.lpszMessageType, nullptr);
    EXPECT_EQ(m.lpszDateReceived, nullptr);
    EXPECT_EQ(m.lpszConversationID, nullptr);
    EXPECT_EQ(m.flFlags, 0u);

    if (row.originator) {
        // Compares addresses: the message must refer to the originator stored in this very records
        // object. As an ASSERT it also stops the test before a null pointer is dereferenced.
        ASSERT_EQ(m.lpOriginator, &records.originator);
        expectRecip(*m.lpOriginator, *row.originator);
    } else {
        EXPECT_EQ(m.lpOriginator, nullptr);
    }

    // Has to be fatal, because the loop below indexes lpRecips by the expected count and would
    // read past the end of a shorter array.
    ASSERT_EQ(m.nRecipCount, row.recips.size());
    if (row.recips.empty()) {
        EXPECT_EQ(m.lpRecips, nullptr);
    } else {
        ASSERT_EQ(m.lpRecips, records.recips.data());
        for (size_t i = 0; i < row.recips.size(); ++i) {
            // Adds the index to any failure message from expectRecip, which does not know which
            // recipient it is checking.
            SCOPED_TRACE(i);
            expectRecip(m.lpRecips[i], row.recips[i]);
        }
    }

    if (row.attachment) {
        EXPECT_EQ(m.nFileCount, 1u);
        ASSERT_EQ(m.lpFiles, &records.file);
        EXPECT_EQ(m.lpFiles->ulReserved, 0u);
        EXPECT_EQ(m.lpFiles->flFlags, 0u);
        // All 32 bits set, the unsigned form of -1; zero would be a real position and must not
        // appear here.
        EXPECT_EQ(m.lpFiles->nPosition, 0xFFFFFFFFu);
        expectText(m.lpFiles->lpszPathName, row.attachment, "lpszPathName");
        EXPECT_EQ(m.lpFiles->lpszFileName, nullptr);
        EXPECT_EQ(m.lpFiles->lpFileType, nullptr);
    } else {
        EXPECT_EQ(m.nFileCount, 0u);
        EXPECT_EQ(m.lpFiles, nullptr);
    }
}

MailFields only(QString MailFields::*field, const QString &value)
{
    MailFields fields;
    fields.*field = value;
    return fields;
}

MailFields aboutRequest()
{
    MailFields fields;
    fields.subject = u"Zindle"_s;
    fields.toAddress = u"hello@zindle.app"_s;
    return fields;
}

MailFields allThreeRecipients()
{
    MailFields fields;
    fields.toName = u"Ann"_s;
    fields.toAddress = u"ann@example.org"_s;
    fields.ccAddress = u"cc@example.org"_s;
    fields.bccName = u"Bob"_s;
    fields.bccAddress = u"bob@example.org"_s;
    return fields;
}

// All eleven texts differ, so two swapped arguments or fields cannot go unnoticed.
MailFields everything()
{
    return { u"Subject"_s, u"Text"_s, u"/tmp/file.txt"_s, u"Me"_s, u"me@example.org"_s, u"To"_s,
        u"to@example.org"_s, u"Cc"_s, u"cc@example.org"_s, u"Bcc"_s, u"bcc@example.org"_s };
}

// After the name and the fields, the columns are subject, body, originator, recipients and
// attachment, with {} for absent. The rows with a name alone expect no record at all, since a
// person without an address is dropped. The row with a subject of two blanks expects both to
// arrive, as only an empty text counts as missing.
const RecordRow kRecordRows[] = {
    { "allEmpty", {}, {}, {}, {}, {}, {} },
    { "aboutDialogRequest", aboutRequest(), u"Zindle"_s, {}, {},
        { { MAPI_TO, u"hello@zindle.app"_s, u"hello@zindle.app"_s } }, {} },
    { "onlyCcIsFirstElement", only(&MailFields::ccAddress, u"cc@example.org"_s), {}, {}, {},
        { { MAPI_CC, u"cc@example.org"_s, u"cc@example.org"_s } }, {} },
    { "onlyBcc", only(&MailFields::bccAddress, u"bcc@example.org"_s), {}, {}, {},
        { { MAPI_BCC, u"bcc@example.org"_s, u"bcc@example.org"_s } }, {} },
    { "toCcBccInOrderWithOwnNames", allThreeRecipients(), {}, {}, {},
        { { MAPI_TO, u"Ann"_s, u"ann@example.org"_s },
            { MAPI_CC, u"cc@example.org"_s, u"cc@example.org"_s },
            { MAPI_BCC, u"Bob"_s, u"bob@example.org"_s } },
        {} },
    { "fromNameAloneIsLeftOut", only(&MailFields::fromName, u"Me"_s), {}, {}, {}, {}, {} },
    { "bccNameAloneIsLeftOut", only(&MailFields::bccName, u"Bob"_s), {}, {}, {}, {}, {} },
    { "toNameAloneIsLeftOut", only(&MailFields::toName, u"Ann"_s), {}, {}, {}, {}, {} },
    { "originatorAddressServesAsName", only(&MailFields::fromAddress, u"me@example.org"_s), {}, {},
        ExpectedRecip { MAPI_ORIG, u"me@example.org"_s, u"me@example.org"_s }, {}, {} },
    { "bodyOnly", only(&MailFields::body, u"Hello"_s), {}, u"Hello"_s, {}, {}, {} },
    { "attachmentOnly", only(&MailFields::attachment, u"/tmp/a b.txt"_s), {}, {}, {}, {},
        u"/tmp/a b.txt"_s },
    { "textsTakenAsTheyAreNotTrimmed", only(&MailFields::subject, u"  "_s), u"  "_s, {}, {}, {},
        {} },
    { "everyField", everything(), u"Subject"_s, u"Text"_s,
        ExpectedRecip { MAPI_ORIG, u"Me"_s, u"me@example.org"_s },
        { { MAPI_TO, u"To"_s, u"to@example.org"_s }, { MAPI_CC, u"Cc"_s, u"cc@example.org"_s },
            { MAPI_BCC, u"Bcc"_s, u"bcc@example.org"_s } },
        u"/tmp/file.txt"_s },
};

// Uses the row's name instead of a running number, giving tests such as
// Cases/MailRecordsTable.FillsEveryField/onlyBcc.
INSTANTIATE_TEST_SUITE_P(Cases, MailRecordsTable, ::testing::ValuesIn(kRecordRows),
    [](const auto &info) { return std::string(info.param.name); });

// The records point at the caller's texts; nothing is copied.
TEST(TMailRecords, PointAtTheCallersTexts)
{
    const MailFields f = everything();
    TMailRecords records;
    buildMailMessage(records, f.subject, f.body, f.attachment, f.fromName, f.fromAddress, f.toName,
        f.toAddress, f.ccName, f.ccAddress, f.bccName, f.bccAddress);
    // These checks compare addresses, so an equal copy of a text would fail them.
    EXPECT_EQ(records.message.lpszSubject, &f.subject);
    EXPECT_EQ(records.message.lpszNoteText, &f.body);
    EXPECT_EQ(records.originator.lpszName, &f.fromName);
    // Index 1 is the Cc recipient only because the request also has a To recipient, which takes
    // index 0.
    EXPECT_EQ(records.recips[1].lpszAddress, &f.ccAddress);
    EXPECT_EQ(records.file.lpszPathName, &f.attachment);
}

// Records reused for a second, smaller request keep nothing of the first.
TEST(TMailRecords, RebuildingForgetsTheEarlierRequest)
{
    const MailFields first = everything();
    // With Cc alone, the recipient count must drop from 3 to 1 and the Cc record must move from
    // index 1 to index 0.
    const MailFields second = only(&MailFields::ccAddress, u"cc@example.org"_s);
    TMailRecords records;
    buildMailMessage(records, first.subject, first.body, first.attachment, first.fromName,
        first.fromAddress, first.toName, first.toAddress, first.ccName, first.ccAddress,
        first.bccName, first.bccAddress);
    // The same object is filled again with no reset in between, so clearing the old originator,
    // recipients and file is up to buildMailMessage.
    buildMailMessage(records, second.subject, second.body, second.attachment, second.fromName,
        second.fromAddress, second.toName, second.toAddress, second.ccName, second.ccAddress,
        second.bccName, second.bccAddress);
    EXPECT_EQ(records.message.lpszSubject, nullptr);
    EXPECT_EQ(records.message.lpOriginator, nullptr);
    EXPECT_EQ(records.message.nRecipCount, 1u);
    EXPECT_EQ(records.message.lpRecips[0].ulRecipClass, MAPI_CC);
    EXPECT_EQ(records.message.nFileCount, 0u);
    EXPECT_EQ(records.message.lpFiles, nullptr);
}

} // namespace

} // namespace zindle

/*
 * Turns the eleven texts into linked mail records and passes them to the mail program. The records
 * hold pointers to the caller's strings and to one another, not copies, so both must stay alive
 * until launchMailProgram returns. An empty subject or body becomes a null pointer, while an empty
 * address or path leaves its record unlinked.
 */
#include "mailrequest.h"

#include "mailprogram.h"

namespace zindle {

namespace {

void fillRecipient(
    MapiRecipDesc &recipient, quint32 recipClass, const QString &name, const QString &address)
{
    recipient = MapiRecipDesc {};
    recipient.ulRecipClass = recipClass;
    recipient.lpszName = name.isEmpty() ? &address : &name;
    recipient.lpszAddress = &address;
}

const QString *textOrNull(const QString &text)
{
    return text.isEmpty() ? nullptr : &text;
}

} // namespace

void buildMailMessage(TMailRecords &records, const QString &Subject, const QString &Body,
    const QString &AttachmentPath, const QString &FromName, const QString &FromAddress,
    const QString &ToName, const QString &ToAddress, const QString &CcName,
    const QString &CcAddress, const QString &BccName, const QString &BccAddress)
{
    MapiMessage &message = records.message;
    // Drops pointers and counts of an earlier build, so reused records show no old sender or
    // attachment.
    message = MapiMessage {};
    message.lpszSubject = textOrNull(Subject);
    message.lpszNoteText = textOrNull(Body);

    if (!FromAddress.isEmpty()) {
        fillRecipient(records.originator, MAPI_ORIG, FromName, FromAddress);
        message.lpOriginator = &records.originator;
    }

    // References keep &entry.name pointing at the caller's string, which outlives this local
    // array.
    struct TRecipientEntry
    {
        quint32 recipClass;
        const QString &name;
        const QString &address;
    };
    const TRecipientEntry entries[] = { { MAPI_TO, ToName, ToAddress },
        { MAPI_CC, CcName, CcAddress }, { MAPI_BCC, BccName, BccAddress } };
    quint32 count = 0;
    for (const TRecipientEntry &entry : entries) {
        if (entry.address.isEmpty())
            continue;
        // count advances for used entries only: with To empty and Cc and Bcc given, Cc lands in
        // recips[0], Bcc in recips[1], and count ends at 2.
        fillRecipient(records.recips[count], entry.recipClass, entry.name, entry.address);
        ++count;
    }
    message.nRecipCount = count;
    message.lpRecips = count > 0 ? records.recips.data() : nullptr;

    if (!AttachmentPath.isEmpty()) {
        records.file = MapiFileDesc {};
        // The default 0 would name a place in the text.
        records.file.nPosition = kNoPosition;
        records.file.lpszPathName = &AttachmentPath;
        message.nFileCount = 1;
        message.lpFiles = &records.file;
    }
}

int SendMailMessage(const QString &Subject, const QString &Body, const QString &AttachmentPath,
    const QString &FromName, const QString &FromAddress, const QString &ToName,
    const QString &ToAddress, const QString &CcName, const QString &CcAddress,
    const QString &BccName, const QString &BccAddress)
{
    // The whole message exists before the launcher is looked for, whether or
    // not there is one.
    TMailRecords records;
    buildMailMessage(records, Subject, Body, AttachmentPath, FromName, FromAddress, ToName,
        ToAddress, CcName, CcAddress, BccName, BccAddress);
    return launchMailProgram(records.message);
}

} // namespace zindle

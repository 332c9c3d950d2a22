// The mail request: a new message handed to the user's mail program, which
// shows it to the user to send or discard.
//
// SendMailMessage first builds the request's records completely
// (buildMailMessage, mailrecords.h), then hands them to the user's mail
// program (mailprogram.h) and waits until it gives control back. It runs
// on the main thread, keeps no state between requests and shows nothing to
// the user.
#pragma once

#include "mailrecords.h"

#include <QString>

namespace zindle {

// Fills records from the eleven texts, which must outlive them. An empty
// address leaves its entry out (its name too); an empty name makes the
// address serve as the name; recipients follow one another in the order To,
// Cc, Bcc without gaps.
void buildMailMessage(TMailRecords &records, const QString &Subject, const QString &Body,
    const QString &AttachmentPath, const QString &FromName, const QString &FromAddress,
    const QString &ToName, const QString &ToAddress, const QString &CcName,
    const QString &CcAddress, const QString &BccName, const QString &BccAddress);

// Hands a new message to the user's mail program. Returns -1 when it cannot
// be reached (no mail launcher on Linux, no Simple MAPI library on Windows),
// 1 when it is found but cannot take the message (a launcher that cannot be
// run, a library without MAPISendMail), otherwise the mail program's own
// status (0 when the message was handed over).
int SendMailMessage(const QString &Subject, const QString &Body, const QString &AttachmentPath,
    const QString &FromName, const QString &FromAddress, const QString &ToName,
    const QString &ToAddress, const QString &CcName, const QString &CcAddress,
    const QString &BccName, const QString &BccAddress);

} // namespace zindle

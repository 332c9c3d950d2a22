// The mail request: a new message handed to the user's mail program, which
// shows it to the user to send or discard.
//
// SendMailMessage first builds the request's records completely
// (buildMailMessage, mapi.h), then hands them to the desktop's mail launcher
// (maillauncher.h) and waits until the launcher gives control back. It runs
// on the main thread, keeps no state between requests and shows nothing to
// the user.
#pragma once

#include "mapi.h"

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

// Hands a new message to the user's mail program. Returns -1 when the mail
// launcher cannot be found, 1 when it is found but cannot be run, otherwise
// the launcher's exit status (0 when the message was handed over).
int SendMailMessage(const QString &Subject, const QString &Body, const QString &AttachmentPath,
    const QString &FromName, const QString &FromAddress, const QString &ToName,
    const QString &ToAddress, const QString &CcName, const QString &CcAddress,
    const QString &BccName, const QString &BccAddress);

} // namespace zindle

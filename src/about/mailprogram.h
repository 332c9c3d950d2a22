// The user's mail program, as the system reaches it: the desktop's mail
// launcher on Linux (maillauncher.h), Simple MAPI on Windows (simplemapi.h).
#pragma once

#include "mailrecords.h"

namespace zindle {

// Hands the message to the user's mail program, which shows it to the user,
// and waits until the mail program gives control back. 0 means the message
// was handed over; -1 that no mail program could be reached at all, 1 that
// one was found but could not take the message; any other value is the mail
// program's own status.
int launchMailProgram(const MapiMessage &message);

// Whether the mail program took the request, by launchMailProgram()'s
// result: false when no mail program could be started or none took the
// message. A user who cancels the message in the mail program was reached,
// so that counts as taken.
bool mailProgramTookRequest(int status);

} // namespace zindle

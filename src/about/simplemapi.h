// Simple MAPI, through which a Windows program hands a new message to the
// user's mail program: MAPISendMail in the library "MAPI32.DLL", loaded by
// name for each request and freed after it.
//
// launchMailProgram (mailprogram.h) copies the request's records into
// MAPI's own records field by field, their texts in the system's ANSI code
// page, and calls MAPISendMail with the flags MAPI_LOGON_UI | MAPI_DIALOG, so
// that the mail program may ask the user to log on and shows the message in
// its own window. The main thread waits in the call until the mail program
// gives control back.
#pragma once

#include <QString>

namespace zindle {

// The library's name, read at each request; tests point it elsewhere.
inline constexpr char16_t kDefaultMapiLibrary[] = u"MAPI32.DLL";
QString mapiLibraryName();
void setMapiLibraryName(const QString &name);

// Results beside MAPISendMail's own.
inline constexpr int kMapiLibraryNotLoaded = -1;
inline constexpr int kMapiEntryPointMissing = 1;

// The flags of the call: MAPI_LOGON_UI (1) together with MAPI_DIALOG (8).
inline constexpr unsigned long kMapiSendFlags = 9;

} // namespace zindle

// The desktop's mail launcher, which stands in for Simple MAPI's
// MAPISendMail: it receives a request's records (mailrecords.h), lets the user's
// mail program show the new message, and reports a status where 0 means the
// message was handed over.
//
// The launcher (xdg-email by default) is started directly with an argument
// vector, never through a shell. The recipients, subject and body travel in
// one percent-encoded mailto: URI, so no field can be read as an option; an
// attachment goes with --attach and an absolute path. A mailto: URI has no
// place for the originator, nor for display names (RFC 6068 carries bare
// addresses), so those fields of the records are not passed on.
#pragma once

#include "mailprogram.h"

#include <QString>
#include <QStringList>

namespace zindle {

// The launcher's name, or a path to it; read at each request. Names are
// looked up on PATH.
inline constexpr char16_t kDefaultMailLauncher[] = u"xdg-email";
QString mailLauncherName();
void setMailLauncherName(const QString &name);

// Results beside the launcher's own exit status. Not found: no file of that
// name on PATH (or at the path given). Not runnable: a file was found but it
// lacks the execute permission, could not be started, or was killed before
// it exited.
inline constexpr int kLauncherNotFound = -1;
inline constexpr int kLauncherNotRunnable = 1;

// The mailto: URI that carries the message's recipients, subject and body.
QString mailtoUri(const MapiMessage &message);

// The launcher's argument vector for the message.
QStringList mailLauncherArguments(const MapiMessage &message);

// launchMailProgram (mailprogram.h) starts the launcher for the message and
// waits until it exits.

} // namespace zindle

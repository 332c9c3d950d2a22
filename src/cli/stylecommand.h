// zindle-style from its command line to its output file.
//
// The command line is read first, then the settings, the fonts and the
// output's format are checked, then the input is read, styled and written.
// Any failure before the write leaves no file; the write itself replaces the
// file atomically (exportDocument), so no failure leaves a partial one.
#pragma once

#include <QStringList>

namespace zindle {

// The exit statuses, as scripts see them.
inline constexpr int kExitOk = 0;
// A file could not be read or written: a missing or unreadable input or
// settings file, an input that is no UTF-8 text, an output folder that
// cannot be written. An input that is no UTF-8 belongs here, not with the
// usage errors: the command line is right, the file's bytes are what fail,
// as a script that checks for 2 to find its own mistakes would expect.
inline constexpr int kExitFileError = 1;
// The command line asks for something wrong: an unknown option, a missing
// -o, a bad number, a font that is not installed, no font at all, an output
// extension that names no format.
inline constexpr int kExitUsageError = 2;

// Runs the command for arguments (the program's name first) in a running
// QGuiApplication; messages go to standard error, --help and --version to
// standard output. Returns the exit status.
int runStyleCommand(const QStringList &arguments);

} // namespace zindle

// The user's own text (a file name, a font name, an option's value) inside a
// message: on one line and of a bounded length, whatever the user gave.
#pragma once

#include <QString>

namespace zindle {

// The most places a shown text takes on its line, the ellipsis included: a
// character takes one, an escape one per letter of it.
inline constexpr int kShownTextLength = 80;

// text on one line: every control character (line breaks, tabs, escapes) is
// written as a backslash escape ("\n", "\t", "\u001B"); a text longer than
// kShownTextLength keeps its start and its end with "…" between them, so
// that a long path still shows its file name. Characters are never split.
QString shownText(const QString &text);

// shownText() in double quotes.
QString quotedText(const QString &text);

} // namespace zindle

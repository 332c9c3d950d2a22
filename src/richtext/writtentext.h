// The characters a written copy of the text holds.
//
// Every form Zindle writes of the editor's text (RTF, HTML and plain text,
// on the clipboard and by Export, and the text of an SVG) holds it with the
// same few changes, decided here once. Control characters other than the
// tab, the line feed and the carriage return are left out: no reader shows
// them, and XML may not hold them at all (a NUL would end many a reader's
// text). A surrogate without its partner and the non-characters U+FFFE and
// U+FFFF, which no well-formed text holds, are written as U+FFFD.
#pragma once

#include <QString>

namespace zindle {

// The text as a written copy holds it.
QString writtenText(const QString &text);

} // namespace zindle

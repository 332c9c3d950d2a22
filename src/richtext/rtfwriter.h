// The styled text as RTF, the rich text form that word processors read back
// character for character.
//
// One font table entry per family; each run names its font for all three
// script classes a word processor keeps apart (Western, East Asian and
// complex scripts) and its size in half-points. Every character outside
// printable ASCII is a Unicode escape with "?" as the fallback for readers
// that know no Unicode (a character beyond the BMP as two escapes, one per
// UTF-16 unit); paragraphs end with \par except the last.
#pragma once

#include "styledtext.h"

#include <QByteArray>

namespace zindle {

QByteArray rtfFromStyledText(const TStyledText &text);

} // namespace zindle

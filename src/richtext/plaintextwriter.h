// The styled text as plain text: the characters as they are, paragraphs
// separated by a line feed, line separators (Shift+Enter) as line feeds too.
#pragma once

#include "styledtext.h"

#include <QString>

namespace zindle {

QString plainTextFromStyledText(const TStyledText &text);

} // namespace zindle

// The styled text as HTML that browsers and word processors both read.
//
// Each run is a span that states its family and size and nothing else;
// paragraphs are <p> without margins, keeping their spaces (white-space:
// pre-wrap), with <br> standing in for an empty one.
#pragma once

#include "styledtext.h"

#include <QString>

namespace zindle {

QString htmlFromStyledText(const TStyledText &text);

} // namespace zindle

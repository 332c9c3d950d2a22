// User-perceived characters (grapheme clusters) of a text.
//
// A styling run counts and addresses characters as a person sees them: an
// emoji made of a surrogate pair, or a letter with its combining accents, is
// one character and is never split. These helpers map that view to UTF-16
// offsets with QTextBoundaryFinder.
#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace zindle {

// The number of user-perceived characters of text.
qsizetype countGraphemes(const QString &text);

// The UTF-16 offset where each user-perceived character starts, followed by
// text.size(): character i spans [starts[i], starts[i + 1]).
std::vector<qsizetype> graphemeStarts(const QString &text);

} // namespace zindle

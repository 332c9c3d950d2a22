// Reading CSS text around its quoted strings: a brace, a semicolon or a comma
// inside "..." or '...' belongs to the string, not to the syntax around it.
// Style sheets and style attributes are read with the same few scans, so that
// both agree where a string ends, however it is written.
#pragma once

#include <QStringView>
#include <vector>

namespace zindle {

bool isCssSpace(QChar c);

// Where the string opened by the quote at position open ends: just past its
// closing quote, or the text's size when it is never closed. A backslash
// takes the character after it into the string, a quote too.
qsizetype cssStringEnd(QStringView css, qsizetype open);

// Where the first of the characters stands from position from on, outside
// strings; the text's size when none does.
qsizetype indexOutsideCssStrings(QStringView css, qsizetype from, QStringView characters);

// The parts between the separators that stand outside strings and
// parentheses (so that "a, url(b,c)" is two parts).
std::vector<QStringView> splitOutsideCssStrings(QStringView css, QChar separator);

} // namespace zindle

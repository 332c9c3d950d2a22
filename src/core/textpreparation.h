// Text preparation before a styling run: line-break removal and case modes,
// and prepareText, which applies them to the editor's text in the order the
// Update command needs.
//
// Every function here is pure: it takes a text and returns a new one, touching
// no window and keeping no state. StripLineBreaks changes only CR LF pairs.
// The case rules convert every letter by its simple, one-to-one Unicode case
// mapping, code point by code point (a surrogate pair is one letter), and
// leave a letter whose mapping would change the text's length (ß, whose upper
// case is "SS") as it is: positions, lengths and user-perceived characters
// stay as they were, so a combining mark is never altered or split.
#pragma once

#include <QString>

namespace zindle {

// The case mode; the numbers are what the settings file stores. Any int is
// a mode (of the fixed underlying type), so that a number the program does
// not know is one too, and leaves the text as it is.
enum TCaseMode : int { cmLower = 0, cmUpper = 1, cmMixed = 2, cmAsIs = 3 };

// The text without its CR LF pairs, also those that only meet once the pair
// between them is gone (CR CR LF LF gives an empty text). A lone CR or LF
// stays. Runs in linear time.
QString StripLineBreaks(const QString &text);

// Every letter in its lower case (Ä becomes ä, 𐐀 becomes 𐐨); every other
// character stays.
QString lowerCase(const QString &text);

// Every letter in its upper case (é becomes É; ß stays); every other
// character stays.
QString upperCase(const QString &text);

// The first character after each space (and the text's first character) after
// the Upper rule, every other one after the Lower rule. Only the space starts
// a word.
QString MixedCase(const QString &text);

// The conversion of the given mode; cmAsIs, and any number outside the four
// modes, leaves the text as it is.
QString convertCase(const QString &text, TCaseMode mode);

// The text a styling run works on, and its length in user-perceived
// characters (the run's count of steps).
struct TPreparedText
{
    QString text;
    qsizetype length = 0;
};

// Prepares the editor's raw text (QTextDocument::toRawText) for a run: every
// line, the last one too, is followed by CR LF, where the document's
// paragraph, line and frame marks end a line; then StripLineBreaks and the
// case mode's conversion. No-break spaces stay as they are, so they join
// words as the user typed them.
TPreparedText prepareText(const QString &rawText, TCaseMode mode);

} // namespace zindle

// What a paste brings into the editor.
//
// A paste keeps what the styling run and the copy can use: the text, and for
// each character its font family and size. Everything else a pasting program
// offers (pictures and other objects, tables, block geometry, spacing) is left
// out, and the text is bounded, so that a paste can neither reach for a file
// nor hold the window for long:
//
//   text/html  -> readPastedHtml()  -> TPastedText -> insertPastedText()
//   text/plain -> pastedPlainText() -> QString     -> the editor's own insertion
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QTextCursor;

namespace zindle {

// The most characters a paste brings in; a longer text is cut, and the cut is
// reported. A million characters is far more than a card or a message holds,
// the longest text the speed figures style, and what the editor takes in and
// lays out within the couple of seconds a paste may last.
inline constexpr qsizetype kMaxPastedCharacters = 1'000'000;

// The most code points a paste keeps of one character (one grapheme cluster:
// a letter with its accents, an emoji joined of others); those past them are
// left out, and that is reported. No script or emoji builds one of nearly
// that many, but Qt's shaping takes time that grows with the square of a
// character's length: a letter with a million accents froze the window for
// 23 s, and emoji joined into one character of a million for 38 s.
inline constexpr qsizetype kMaxCharacterCodePoints = 32;

// What a paste had to leave out.
struct TLeftOut
{
    // The end of a text longer than kMaxPastedCharacters.
    bool end = false;
    // The code points of a character past kMaxCharacterCodePoints.
    bool parts = false;
};

// The face a run asks for. An empty family list or a size of 0 asks for
// nothing: the text is then drawn in the editor's own font, as typed text is.
struct TPastedFormat
{
    QStringList families;
    double points = 0;

    friend bool operator==(const TPastedFormat &, const TPastedFormat &) = default;
};

struct TPastedRun
{
    qsizetype length = 0;
    TPastedFormat format;
};

// The text, with U+2029 between paragraphs and U+2028 for a line break inside
// one; runs cover it from its start, in order, each at least one character
// long.
struct TPastedText
{
    QString text;
    std::vector<TPastedRun> runs;
    TLeftOut leftOut {};
};

// The pasted plain text without object marks, cut to kMaxPastedCharacters
// and kMaxCharacterCodePoints; leftOut tells what had to be left out.
QString pastedPlainText(const QString &text, TLeftOut *leftOut);

// Removes the cursor's selection and inserts the text there in one edit (one
// undo step). New paragraphs take the paragraph format of the one pasted into:
// a paste brings no block formats of its own. The cursor ends after the text.
void insertPastedText(QTextCursor &cursor, const TPastedText &text);

} // namespace zindle

// The font hint: the full name of the font list row under the pointer.
//
// Whether a hint shows, and where, is decided by decideFontHint from the row
// under the pointer and the memory of the last hint shown, so the decision
// can be checked without a pointer or a hint window.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace zindle {

inline constexpr int kHintTextSlack = 20;
inline constexpr int kHintMaxWidth = 150;
inline constexpr int kHintRecheckMs = 1000;

// Which list and row the last hint showed, and where it was placed. The list
// is only compared, never reached through.
struct TFontHintMemory
{
    const void *list = nullptr;
    int row = -1;
    QPoint pos;
};

struct TFontHintQuery
{
    const void *list = nullptr; // the list under the pointer, null for any other control
    int row = -1; // the row under the pointer, -1 for none
    int textWidth = 0; // the row text's width in its own face
    int cursorX = 0; // the pointer, in the list's own coordinates
    QPoint hintPos; // where a new hint would be placed
};

struct TFontHintDecision
{
    bool show = false;
    QPoint pos;
    TFontHintMemory memory; // the memory after this decision
};

// Refuses a hint for no list, no row, or a pointer more than 20 pixels right
// of the row's text, keeping the memory as it was. Otherwise the hint shows;
// on the remembered row of the remembered list it keeps its place, elsewhere
// it is placed at hintPos and remembered there.
TFontHintDecision decideFontHint(const TFontHintQuery &query, const TFontHintMemory &memory);

// Breaks text into lines no wider than maxWidth, at spaces; a word wider than
// maxWidth stands alone on its line.
QStringList wrapHintText(const QString &text, const QFontMetrics &metrics, int maxWidth);

} // namespace zindle

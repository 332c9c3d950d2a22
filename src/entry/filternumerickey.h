// The judgement of one character typed into a box that must hold a number.
//
// The judgement looks at the text the box would hold after the key, not at
// the key alone: the text in front of the selection, the key, and at most ten
// characters of what follows the selection. It is a pure function of the
// box's text, its selection and the key, so that the widget adapter
// (ui/numerickeyfilter.h) only has to carry out the verdict.
#pragma once

#include "numericlimits.h"

#include <QString>

namespace zindle {

enum class TKeyVerdict {
    Pass, // the box inserts the key as usual
    Drop, // nothing is inserted and nothing sounds (Enter, Ctrl+Enter)
    Refuse, // nothing is inserted and the beep sounds
};

// key is one 8-bit character code: 8 Backspace, 10 Ctrl+Enter, 13 Enter,
// 3/22/24/26 the control codes of Ctrl+C/V/X/Z, and so on. selStart counts
// the characters in front of the selection (or the caret).
TKeyVerdict FilterNumericKey(const QString &text, qsizetype selStart, qsizetype selLength,
    quint8 key, const TNumericLimits &limits);

// The would-be text: the text in front of the selection, the key, and at most
// ten characters that follow the selection.
QString wouldBeText(const QString &text, qsizetype selStart, qsizetype selLength, QChar key);

} // namespace zindle

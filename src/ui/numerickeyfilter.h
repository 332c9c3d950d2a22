// Applies the key filter's judgement (entry/filternumerickey.h) to a key
// press in a QLineEdit.
//
// Only key presses that type a character are judged, as they would reach a
// key-press handler on the platform the program was designed for: the
// printable characters, Backspace (8), Enter (13), Ctrl+Enter (10) and the
// control codes of Ctrl+letter (Ctrl+C is 3, Ctrl+V 22, ...), which Qt hands
// over as a key and modifiers rather than as text. Keys that type nothing
// (arrows, Delete, Home, Shift+Insert) are left to the box, and so is text
// that arrives any other way.
#pragma once

#include "numericlimits.h"

#include <QtGlobal>
#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace zindle {

class TNumericKeyFilter final
{
public:
    explicit TNumericKeyFilter(std::function<void()> beep);

    // The 8-bit character the key press types; empty when it types none.
    // A character outside Latin-1 comes back as "?", which no number holds.
    static std::optional<quint8> typedCharacter(const QKeyEvent *event);

    // Judges the key press in box; returns true when the key must not reach
    // the box (refused, after the beep). Enter and Ctrl+Enter, which the
    // judgement drops silently, do reach it: the box inserts nothing for them
    // and leaves them to the window, whose default button they press.
    bool keyPress(const QLineEdit *box, const QKeyEvent *event, const TNumericLimits &limits) const;

private:
    std::function<void()> FBeep;
};

} // namespace zindle

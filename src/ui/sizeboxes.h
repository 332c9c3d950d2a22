// The two size boxes of the main window as one pair: what a key typed into
// either box may do, and the rule that corrects them when the focus leaves
// one. The rules themselves are functions of the boxes' texts
// (entry/sizerules.h); this class reads the boxes and the size mode, applies
// a rule and writes the boxes back, and shows a failed reading in the error
// box. The boxes' events reach it through the boxes themselves (TSizeEdit).
#pragma once

#include "sizerules.h"

#include <QObject>

class QKeyEvent;
class QLineEdit;
class QRadioButton;

namespace zindle {

class TSizeEdit;

class TSizeBoxes final : public QObject
{
    Q_OBJECT

public:
    // Serves both boxes from now on; rdoSameSize is the option button of
    // same-size mode, whose group always has one button checked.
    TSizeBoxes(TSizeEdit *txtFontSize, TSizeEdit *txtMinFont, const QRadioButton *rdoSameSize,
        QObject *parent);

    // The two handlers that both boxes share. Each shows a failed reading in
    // the error box. The key press returns true when the key must go no
    // further.
    bool txtFontSizeKeyPress(QLineEdit *sender, QKeyEvent *event);
    void txtFontSizeExit(QLineEdit *sender);

    TSizeMode mode() const;
    TSizeBox boxOf(const QObject *box) const;
    TSizeTexts texts() const;

    // Runs a correcting rule on the boxes' texts. A rule stops at a failed
    // reading; what it changed before that is still written to the boxes,
    // and the error goes on to the caller.
    template<typename Rule> void correct(Rule &&rule)
    {
        TSizeTexts changed = texts();
        try {
            rule(changed);
        } catch (...) {
            write(changed);
            throw;
        }
        write(changed);
    }

private:
    bool refusesKey(QLineEdit *sender, QKeyEvent *event);
    void correctOnExit(QLineEdit *sender);
    void write(const TSizeTexts &texts);
    void releaseButtonsPressedMeanwhile(QWidget *window);

    TSizeEdit *FFontSize;
    TSizeEdit *FMinFont;
    const QRadioButton *FSameSize;
};

} // namespace zindle

// The size boxes, their spin buttons and the mode switch of the main window.
// The rules themselves live in entry/sizerules.h; these handlers read the
// boxes, apply a rule and write the boxes back.
#include "beep.h"
#include "errorbox.h"
#include "numerickeyfilter.h"
#include "sizelayout.h"
#include "sizerules.h"
#include "spinbutton.h"
#include "zindle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zindle {

namespace {

TSizeTexts textsOf(const QLineEdit *fontSize, const QLineEdit *minFont)
{
    return { fontSize->text(), minFont->text() };
}

// Writes back what a rule changed; setText only where the text differs, so an
// untouched box keeps its caret and undo history.
void writeTexts(QLineEdit *fontSize, QLineEdit *minFont, const TSizeTexts &texts)
{
    if (fontSize->text() != texts.fontSize)
        fontSize->setText(texts.fontSize);
    if (minFont->text() != texts.minFont)
        minFont->setText(texts.minFont);
}

// Runs a correcting rule on the boxes' texts. A rule stops at a failed
// reading; what it changed before that is still written to the boxes, and the
// error goes on to the caller's error box.
template<typename Rule> void correctBoxes(QLineEdit *fontSize, QLineEdit *minFont, Rule &&rule)
{
    TSizeTexts texts = textsOf(fontSize, minFont);
    try {
        rule(texts);
    } catch (...) {
        writeTexts(fontSize, minFont, texts);
        throw;
    }
    writeTexts(fontSize, minFont, texts);
}

// The size mode whose button is checked; the group always has one.
TSizeMode checkedSizeMode(const QRadioButton *sameSize)
{
    return sameSize->isChecked() ? TSizeMode::SameSize : TSizeMode::RandomSizes;
}

bool isEnterKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void TfrmZindle::rdoSameSizeClick()
{
    const TSizeMode mode = checkedSizeMode(rdoSameSize);
    const TSizeLayout layout = sizeLayout(mode);
    if (mode == TSizeMode::SameSize) {
        pnlMin->setVisible(false);
        pnlFont->move(pnlFont->x(), layout.fontRowTop);
        lblFontSize->setText(layout.fontSizeCaption);
        return;
    }
    pnlFont->move(pnlFont->x(), layout.fontRowTop);
    pnlMin->setVisible(true);
    pnlMin->move(pnlMin->x(), layout.minRowTop);
    correctBoxes(txtFontSize, txtMinFont, applyRandomModeCorrection);
    lblFontSize->setText(layout.fontSizeCaption);
}

bool TfrmZindle::txtFontSizeKeyPress(QLineEdit *sender, QKeyEvent *event)
{
    // Enter and Esc are the window's dialog keys, and keys that type nothing
    // are the box's own; neither is judged.
    if (isEnterKey(event) || !TNumericKeyFilter::typedCharacter(event))
        return false;
    const TSizeMode mode = checkedSizeMode(rdoSameSize);
    const TSizeBox box = sender == txtMinFont ? TSizeBox::MinFont : TSizeBox::FontSize;
    TNumericLimits limits;
    // A failed reading of the other box is shown here rather than thrown, so
    // that the key goes no further: nothing is inserted and nothing beeps.
    if (!runReported([&] { limits = sizeKeyLimits(mode, box, textsOf(txtFontSize, txtMinFont)); }))
        return true;
    return TNumericKeyFilter(beep).keyPress(sender, event, limits);
}

void TfrmZindle::txtFontSizeExit(QLineEdit *sender)
{
    // Only a move of the focus inside the window leaves the box; the window
    // losing the focus (another program, a message box) leaves the box the
    // window's focus widget and is no exit.
    if (sender->window()->focusWidget() == sender)
        return;
    const TSizeMode mode = checkedSizeMode(rdoSameSize);
    const TSizeBox box = sender == txtMinFont ? TSizeBox::MinFont : TSizeBox::FontSize;
    correctBoxes(
        txtFontSize, txtMinFont, [&](TSizeTexts &texts) { applyExitRule(mode, box, texts); });
}

void TfrmZindle::spnButtonUpClick()
{
    spinStep(true);
}

void TfrmZindle::spnButtonDownClick()
{
    spinStep(false);
}

// One step of the spin button that sent the click, within its limit.
void TfrmZindle::spinStep(bool up)
{
    auto *spin = qobject_cast<TSpinButton *>(sender());
    if (!spin)
        return;
    const TSizeMode mode = checkedSizeMode(rdoSameSize);
    const TSizeBox box = spin == spnMinFont ? TSizeBox::MinFont : TSizeBox::FontSize;
    StepSize(spin->focusControl(), up, spinLimit(mode, box, up, textsOf(txtFontSize, txtMinFont)));
}

void TfrmZindle::StepSize(QWidget *control, bool up, int limit)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box)
        return;
    box->setText(steppedSize(box->text(), up, limit));
    // The window itself takes the focus, so the box is left and its exit
    // rule runs after the step.
    setFocus(Qt::OtherFocusReason);
}

} // namespace zindle

#include "sizeboxes.h"

#include "beep.h"
#include "errorbox.h"
#include "numerickeyfilter.h"
#include "sizeedit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTimer>

namespace zindle {

TSizeBoxes::TSizeBoxes(
    TSizeEdit *txtFontSize, TSizeEdit *txtMinFont, const QRadioButton *rdoSameSize, QObject *parent)
    : QObject(parent)
    , FFontSize(txtFontSize)
    , FMinFont(txtMinFont)
    , FSameSize(rdoSameSize)
{
    FFontSize->setPair(this);
    FMinFont->setPair(this);
}

TSizeMode TSizeBoxes::mode() const
{
    return FSameSize->isChecked() ? TSizeMode::SameSize : TSizeMode::RandomSizes;
}

TSizeBox TSizeBoxes::boxOf(const QObject *box) const
{
    return box == FMinFont ? TSizeBox::MinFont : TSizeBox::FontSize;
}

TSizeTexts TSizeBoxes::texts() const
{
    return { FFontSize->text(), FMinFont->text() };
}

// Writes back what a rule changed; setText only where the text differs, so an
// untouched box keeps its caret and undo history.
void TSizeBoxes::write(const TSizeTexts &texts)
{
    if (FFontSize->text() != texts.fontSize)
        FFontSize->setText(texts.fontSize);
    if (FMinFont->text() != texts.minFont)
        FMinFont->setText(texts.minFont);
}

bool TSizeBoxes::txtFontSizeKeyPress(QLineEdit *sender, QKeyEvent *event)
{
    bool refused = false;
    runReported([&] { refused = refusesKey(sender, event); });
    return refused;
}

void TSizeBoxes::txtFontSizeExit(QLineEdit *sender)
{
    if (!runReported([&] { correctOnExit(sender); }))
        releaseButtonsPressedMeanwhile(sender->window());
}

bool TSizeBoxes::refusesKey(QLineEdit *sender, QKeyEvent *event)
{
    // Enter and Esc are the window's dialog keys, and keys that type nothing
    // are the box's own; neither is judged.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (!TNumericKeyFilter::typedCharacter(event))
        return false;
    TNumericLimits limits;
    // A failed reading of the other box is shown here rather than thrown, so
    // that the key goes no further: nothing is inserted and nothing beeps.
    if (!runReported([&] { limits = sizeKeyLimits(mode(), boxOf(sender), texts()); }))
        return true;
    return TNumericKeyFilter(beep).keyPress(sender, event, limits);
}

void TSizeBoxes::correctOnExit(QLineEdit *sender)
{
    // Only a move of the focus inside the window leaves the box; the window
    // losing the focus (another program, a message box) leaves the box the
    // window's focus widget and is no exit.
    if (sender->window()->focusWidget() == sender)
        return;
    const TSizeMode sizeMode = mode();
    const TSizeBox box = boxOf(sender);
    correct([&](TSizeTexts &changed) { applyExitRule(sizeMode, box, changed); });
}

void TSizeBoxes::releaseButtonsPressedMeanwhile(QWidget *window)
{
    // A mouse press moves the focus before the pressed button sees the
    // press, so an error box shown on leaving a box takes that press's
    // release, and the button gets its press only after the box has closed:
    // it would stay down, and the next Esc would only let it up. Once the
    // press has been delivered, a button down without the mouse button held
    // is let up, without a click.
    QTimer::singleShot(0, window, [window] {
        if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            return;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (button->isDown())
                button->setDown(false);
        }
    });
}

} // namespace zindle

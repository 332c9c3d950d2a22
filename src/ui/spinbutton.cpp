/*
 * Draws two arrow halves and turns a held left button into a series of upClick or downClick
 * signals. A press records its half in FHeld, hands the focus over, starts the timer and emits the
 * first signal; timeouts then go through repeat. FHeld other than None means a press is under way,
 * and endPress is the one way back to idle, whether the release arrives or is only found to be
 * missing.
 */
#include "spinbutton.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace zindle {

TSpinButton::TSpinButton(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    FRepeatTimer.setSingleShot(false);
    connect(&FRepeatTimer, &QTimer::timeout, this, &TSpinButton::repeat);
}

void TSpinButton::setFocusControl(QWidget *control)
{
    FFocusControl = control;
}

QWidget *TSpinButton::focusControl() const
{
    return FFocusControl;
}

QSize TSpinButton::sizeHint() const
{
    return { 20, 25 };
}

TSpinButton::THalf TSpinButton::halfAt(QPoint pos) const
{
    if (halfRect(THalf::Up).contains(pos))
        return THalf::Up;
    if (halfRect(THalf::Down).contains(pos))
        return THalf::Down;
    return THalf::None;
}

QRect TSpinButton::halfRect(THalf half) const
{
    // The lower half takes the odd pixel: at height 25 the upper one covers rows 0 to 11 and the
    // lower one 12 to 24, with no gap.
    const int upHeight = height() / 2;
    if (half == THalf::Up)
        return { 0, 0, width(), upHeight };
    if (half == THalf::Down)
        return { 0, upHeight, width(), height() - upHeight };
    return {};
}

void TSpinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const THalf half : { THalf::Up, THalf::Down }) {
        QStyleOption option;
        option.initFrom(this);
        option.rect = halfRect(half);
        const bool sunken = FHeld == half && FPointerOnHeld;
        option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;
        if (!isEnabled())
            option.state &= ~QStyle::State_Enabled;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
        option.rect = option.rect.adjusted(4, 2, -4, -2);
        style()->drawPrimitive(
            half == THalf::Up ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
            &option, &painter, this);
    }
}

void TSpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || FHeld != THalf::None) {
        event->ignore();
        return;
    }
    const THalf half = halfAt(event->position().toPoint());
    if (half == THalf::None)
        return;
    FHeld = half;
    FPointerOnHeld = true;
    update();
    // Moving the focus runs other widgets' handlers at once, and a message box there runs its own
    // event loop. This control may be destroyed or the press ended by the time the call returns,
    // so both are checked before any member is used further.
    const QPointer<TSpinButton> guard(this);
    focusTheControl();
    if (!guard || FHeld != half)
        return;
    // Leaving the box that had the focus may have shown an error box, which
    // took the button's release: that press ends here, without a step.
    if (!buttonStillHeld()) {
        endPress();
        return;
    }
    // Started before the click, so that a press ended inside a click handler also stops the timer;
    // starting it afterwards would set it running again.
    FRepeatTimer.start(kInitialRepeatPause);
    clickHeldHalf();
}

void TSpinButton::mouseMoveEvent(QMouseEvent *event)
{
    if (FHeld == THalf::None)
        return;
    const bool onHeld = halfAt(event->position().toPoint()) == FHeld;
    if (onHeld != FPointerOnHeld) {
        FPointerOnHeld = onHeld;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    endPress();
}

void TSpinButton::endPress()
{
    FRepeatTimer.stop();
    FHeld = THalf::None;
    FPointerOnHeld = false;
    update();
}

bool TSpinButton::buttonStillHeld()
{
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

void TSpinButton::focusTheControl()
{
    // Only when the focus is elsewhere: a second press must not make the box
    // lose and regain the focus.
    QWidget *control = FFocusControl;
    if (control && control->isEnabled() && control->isVisible() && !control->hasFocus()
        && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::MouseFocusReason);
}

void TSpinButton::clickHeldHalf()
{
    if (FHeld == THalf::Up)
        Q_EMIT upClick();
    else if (FHeld == THalf::Down)
        Q_EMIT downClick();
}

void TSpinButton::repeat()
{
    // A release that never reached this control (a modal window took it)
    // must not leave the steps running.
    if (!buttonStillHeld()) {
        endPress();
        return;
    }
    // Only the first wait is the long one: a half held for 650 ms clicks at about 0, 400, 500 and
    // 600 ms.
    FRepeatTimer.setInterval(kRepeatPause);
    if (FPointerOnHeld)
        clickHeldHalf();
}

} // namespace zindle

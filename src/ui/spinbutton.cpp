#include "spinbutton.h"

TSpinButton::TSpinButton(QWidget *parent)
    : QWidget(parent)
{
}

void TSpinButton::setFocusControl(QWidget *control)
{
    FFocusControl = control;
}

QWidget *TSpinButton::focusControl() const
{
    return FFocusControl;
}

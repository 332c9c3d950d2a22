// An up and a down arrow button for stepping the number in a text box.
#pragma once

#include <QWidget>

class TSpinButton final : public QWidget
{
    Q_OBJECT

public:
    explicit TSpinButton(QWidget *parent = nullptr);

    // The box that takes the keyboard focus when either half is pressed.
    void setFocusControl(QWidget *control);
    QWidget *focusControl() const;

Q_SIGNALS:
    void upClick();
    void downClick();

private:
    QWidget *FFocusControl = nullptr;
};

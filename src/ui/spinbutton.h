// An up and a down arrow half for stepping the number in a text box.
//
// The box must stay a plain text box (its key filter judges every typed
// character), so QSpinBox does not fit. Pressing a half first moves the
// keyboard focus into the focus control, so that a box that had the focus is
// left (and its exit rule runs) before the step; then the half clicks once,
// and again every kRepeatPause milliseconds while it is held. The control
// itself never takes the focus.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zindle {

class TSpinButton final : public QWidget
{
    Q_OBJECT

public:
    explicit TSpinButton(QWidget *parent = nullptr);

    // The box that takes the keyboard focus when either half is pressed.
    void setFocusControl(QWidget *control);
    QWidget *focusControl() const;

    // Wait before the first repetition, and between two repetitions.
    static constexpr int kInitialRepeatPause = 400;
    static constexpr int kRepeatPause = 100;

    QSize sizeHint() const override;

Q_SIGNALS:
    void upClick();
    void downClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    enum class THalf { None, Up, Down };

    THalf halfAt(QPoint pos) const;
    QRect halfRect(THalf half) const;
    void focusTheControl();
    void clickHeldHalf();
    void repeat();
    void endPress();
    static bool buttonStillHeld();

    QPointer<QWidget> FFocusControl;
    QTimer FRepeatTimer;
    THalf FHeld = THalf::None;
    // The pointer may leave the held half; repetitions pause until it is back.
    bool FPointerOnHeld = false;
};

} // namespace zindle

// Ends a local event loop when a watched button becomes enabled again,
// which the end of a styling run does last; polling would blur short runs.
#pragma once

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QWidget>

namespace zindle {

class TEnabledWatch final : public QObject
{
public:
    TEnabledWatch(QWidget *button, QEventLoop *loop)
        : FButton(button)
        , FLoop(loop)
    {
        FButton->installEventFilter(this);
    }
    ~TEnabledWatch() override { FButton->removeEventFilter(this); }

    TEnabledWatch(const TEnabledWatch &) = delete;
    TEnabledWatch &operator=(const TEnabledWatch &) = delete;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && FButton->isEnabled())
            FLoop->quit();
        return false;
    }

private:
    QWidget *FButton;
    QEventLoop *FLoop;
};

} // namespace zindle

// The wait window that stands in front while the mail request runs.
#pragma once

#include <QDialog>
#include <memory>

class QHideEvent;
class QPaintEvent;
class QShowEvent;

namespace Ui {
class frmWait;
}

namespace zindle {

class TfrmWait final : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmWait(QWidget *owner = nullptr);
    ~TfrmWait() override;

    // Runs the event loop, user input held back, until the shown window
    // has been exposed and painted with its caption and icon, for at most
    // kDrawDeadlineMs. The mail request then holds the main thread for
    // seconds: a window still waiting for its first paint by then would
    // stand empty, or not stand at all, all that time.
    void waitUntilDrawn();
    // Whether the window has been painted since it was last shown.
    bool isDrawn() const;

    static constexpr int kDrawDeadlineMs = 2000;

Q_SIGNALS:
    void drawn();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormShow();

    bool FDrawn = false;

    // The controls, named after the form design (wait.ui).
    std::unique_ptr<Ui::frmWait> ui;
};

} // namespace zindle

// The wait window that stands in front while the mail request runs.
#pragma once

#include <QDialog>
#include <memory>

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    // The controls, named after the form design (wait.ui).
    std::unique_ptr<Ui::frmWait> ui;
};

} // namespace zindle

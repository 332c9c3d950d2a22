// The wait window that stands in front while the mail request runs.
#pragma once

#include <QDialog>
#include <memory>

class QLabel;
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
    void FormCreate();
    void FormShow();
    void FormDestroy();

    // The controls, named after the form design (wait.ui).
    std::unique_ptr<Ui::frmWait> ui;
    // Made at creation but placed on the window only when it is shown.
    QLabel *FIcon = nullptr;
};

} // namespace zindle

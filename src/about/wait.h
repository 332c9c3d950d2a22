// The wait window that stands in front while the mail request runs.
#pragma once

#include <QDialog>

class QLabel;
class QShowEvent;

class TfrmWait final : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmWait(QWidget *owner = nullptr);
    ~TfrmWait() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void FormCreate();
    void FormShow();
    void FormDestroy();

    QLabel *lblCaption = nullptr;
    // Made at creation but placed on the window only when it is shown.
    QLabel *FIcon = nullptr;
};

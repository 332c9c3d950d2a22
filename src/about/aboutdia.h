// The About dialog: the application's icon, its title with the file version,
// the copyright line and two links, the maker's web address (opened in the
// user's browser) and e-mail address (a new message in the user's mail
// program, while the wait window stands in front). README.md beside this
// file shows where its work is done.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class frmAbout;
}

namespace zindle {

class TfrmAbout final : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget *owner = nullptr);
    ~TfrmAbout() override;

private Q_SLOTS:
    void lblHyperlinkClick();
    void lblEmailClick();

private:
    void FormCreate();

    // The controls, named after the form design (aboutdia.ui).
    std::unique_ptr<Ui::frmAbout> ui;
};

} // namespace zindle

// About and contact.
//
// The About dialog (TfrmAbout) shows the application's icon, its title with
// the file version, the copyright line and two links: the maker's web address,
// which the desktop opens in the user's browser, and the maker's e-mail
// address, which starts a new message in the user's mail program. While that
// mail request runs, the wait window (TfrmWait, wait.h) stands in front.
//
// The forms are thin; the work is in the widget-free library beside them:
//   fileversion.h   the file version embedded in the executable, as text
//   mailrequest.h   the mail request's records and SendMailMessage
//   maillauncher.h  the desktop's mail launcher that receives them
//   weblink.h       the web link's URL
// Everything runs on the main thread; the mail request holds it until the
// mail program gives control back.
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

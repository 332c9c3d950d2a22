#include "aboutdia.h"

#include "formfonts.h"
#include "linklabel.h"
#include "mailprogram.h"
#include "mailrequest.h"
#include "makerinfo.h"
#include "openweblink.h"
#include "runningprogram.h"
#include "ui_aboutdia.h"
#include "wait.h"

#include <QApplication>
#include <QClipboard>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>

namespace zindle {

namespace {

constexpr int kIconSize = 32;
constexpr int kLargeLabelHeight = 13;

// The design draws these labels at 10 points where the form has 8.
void enlarge(QLabel *label)
{
    label->setFont(fontOfDesignHeight(label->font(), kLargeLabelHeight));
}

void setLabelText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// Says that no mail program took the request, with the address to copy: a
// request that failed without a word would look as if it had worked.
void tellNoMailProgram(QWidget *owner, const QString &address)
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
        QStringLiteral("No mail program could be started to write to %1.\n\n"
                       "Copy the address and write from the mail program or web mail you use.")
            .arg(address),
        QMessageBox::Ok, owner);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton *copy = box.addButton(QStringLiteral("&Copy Address"), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == copy)
        QApplication::clipboard()->setText(address);
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    setFont(formFont());
    setFixedSize(size());
    for (QLabel *label : std::initializer_list<QLabel *> {
             ui->lblAppName, ui->lblHyperlink, ui->Label1, ui->Label2, ui->lblEmail })
        enlarge(label);
    for (QLabel *label : { ui->Label1, ui->Label2 })
        label->adjustSize();
    connect(ui->cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->lblHyperlink, &TLinkLabel::clicked, this, &TfrmAbout::lblHyperlinkClick);
    connect(ui->lblEmail, &TLinkLabel::clicked, this, &TfrmAbout::lblEmailClick);
    FormCreate();
    centerOnScreen(this);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::FormCreate()
{
    // The icon keeps its designed 32 x 32 unless the picture brings another size.
    const QPixmap icon
        = QApplication::windowIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF());
    ui->imgIcon->setPixmap(icon);
    if (!icon.isNull())
        ui->imgIcon->resize(icon.deviceIndependentSize().toSize());

    setLabelText(ui->lblAppName,
        QApplication::applicationDisplayName() + QStringLiteral(" v.") + runningProgramVersion());
    setLabelText(ui->lblHyperlink, QString::fromUtf16(kWebAddress));
    setLabelText(ui->lblEmail, QString::fromUtf16(kEmailAddress));
    setLabelText(ui->lblCopyRight, QString::fromUtf16(kCopyright));
}

// The caption is read at each click: what the label shows is what opens.
void TfrmAbout::lblHyperlinkClick()
{
    // Whether the system could open it is not reported.
    openWebLink(ui->lblHyperlink->text(), this);
}

void TfrmAbout::lblEmailClick()
{
    const QString address = ui->lblEmail->text();
    int status = 0;
    {
        auto *wait = new TfrmWait(this);
        const auto freeWaitAndComeBack = qScopeGuard([this, wait] {
            delete wait;
            raise();
            activateWindow();
        });
        wait->show();
        wait->repaint();
        QApplication::processEvents();
        wait->waitUntilDrawn();
        const auto hideWait = qScopeGuard([wait] { wait->hide(); });
        status = SendMailMessage(
            QStringLiteral("Zindle"), {}, {}, {}, {}, {}, address, {}, {}, {}, {});
    }
    if (!mailProgramTookRequest(status)) {
        tellNoMailProgram(this, address);
        raise();
        activateWindow();
    }
}

} // namespace zindle

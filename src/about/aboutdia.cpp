#include "aboutdia.h"

#include "fileversion.h"
#include "formfonts.h"
#include "linklabel.h"
#include "mailrequest.h"
#include "makerinfo.h"
#include "openweblink.h"
#include "runningprogram.h"
#include "ui_aboutdia.h"
#include "wait.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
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

    QString version;
    GetFileVersionText(runningProgramPath(), 4, version);
    setLabelText(
        ui->lblAppName, QApplication::applicationDisplayName() + QStringLiteral(" v.") + version);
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
    auto *wait = new TfrmWait(this);
    const auto freeWaitAndComeBack = qScopeGuard([this, wait] {
        delete wait;
        raise();
        activateWindow();
    });
    wait->show();
    wait->repaint();
    QApplication::processEvents();
    const auto hideWait = qScopeGuard([wait] { wait->hide(); });
    // Whatever the mail program answers, nothing is reported.
    SendMailMessage(
        QStringLiteral("Zindle"), {}, {}, {}, {}, {}, ui->lblEmail->text(), {}, {}, {}, {});
}

} // namespace zindle

#include "aboutdia.h"

#include "fileversion.h"
#include "formfonts.h"
#include "linklabel.h"
#include "mailrequest.h"
#include "makerinfo.h"
#include "wait.h"
#include "weblink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr int kClientWidth = 384;
constexpr int kClientHeight = 221;
constexpr int kIconSize = 32;
constexpr int kLargeLabelHeight = 13;

// A label of the design: placed at its left and top, sized to its text.
template<typename Label>
Label *makeLabel(QWidget *parent, const QString &name, int left, int top, bool large)
{
    auto *label = new Label(parent);
    label->setObjectName(name);
    if (large)
        label->setFont(zindle::forms::fontOfDesignHeight(label->font(), kLargeLabelHeight));
    label->move(left, top);
    return label;
}

} // namespace

TfrmAbout::TfrmAbout(QWidget *owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    setFont(zindle::forms::formFont());
    setFixedSize(kClientWidth, kClientHeight);
    buildControls();
    FormCreate();
    zindle::forms::centerOnScreen(this);
}

TfrmAbout::~TfrmAbout() = default;

// Creation order is the tab order: cmdOk first, Panel1 second.
void TfrmAbout::buildControls()
{
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(148, 179, 75, 25);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    imgIcon = makeLabel<QLabel>(this, QStringLiteral("imgIcon"), 29, 25, false);
    imgIcon->resize(kIconSize, kIconSize);
    lblAppName = makeLabel<QLabel>(this, QStringLiteral("lblAppName"), 85, 25, true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(14, 87, 354, 70);

    lblHyperlink = makeLabel<TLinkLabel>(Panel1, QStringLiteral("lblHyperlink"), 84, 16, true);
    lblHyperlink->setText(QString::fromUtf16(zindle::maker::kWebAddress));
    lblHyperlink->adjustSize();
    connect(lblHyperlink, &TLinkLabel::clicked, this, &TfrmAbout::lblHyperlinkClick);

    Label1 = makeLabel<QLabel>(Panel1, QStringLiteral("Label1"), 17, 16, true);
    Label1->setText(QStringLiteral("Website:"));
    Label1->adjustSize();

    Label2 = makeLabel<QLabel>(Panel1, QStringLiteral("Label2"), 17, 38, true);
    Label2->setText(QStringLiteral("email:"));
    Label2->adjustSize();

    lblEmail = makeLabel<TLinkLabel>(Panel1, QStringLiteral("lblEmail"), 84, 38, true);
    lblEmail->setText(QString::fromUtf16(zindle::maker::kEmailAddress));
    lblEmail->adjustSize();
    connect(lblEmail, &TLinkLabel::clicked, this, &TfrmAbout::lblEmailClick);

    lblCopyRight = makeLabel<QLabel>(this, QStringLiteral("lblCopyRight"), 85, 44, false);
}

void TfrmAbout::FormCreate()
{
    // The icon keeps its designed 32 x 32 unless the picture brings another size.
    const QPixmap icon
        = QApplication::windowIcon().pixmap(QSize(kIconSize, kIconSize), devicePixelRatioF());
    imgIcon->setPixmap(icon);
    if (!icon.isNull())
        imgIcon->resize(icon.deviceIndependentSize().toSize());

    // The running image itself: its path may name another file by now (the
    // program replaced or deleted while running), or none that a QString can
    // spell (a folder whose name is no UTF-8).
    QString version;
    GetFileVersionText(QStringLiteral("/proc/self/exe"), 4, version);
    lblAppName->setText(QApplication::applicationDisplayName() + QStringLiteral(" v.") + version);
    lblAppName->adjustSize();

    lblCopyRight->setText(QString::fromUtf16(zindle::maker::kCopyright));
    lblCopyRight->adjustSize();
}

// The caption is read at each click: what the label shows is what opens.
void TfrmAbout::lblHyperlinkClick()
{
    // Whether the desktop could open it is not reported.
    QDesktopServices::openUrl(zindle::webAddressUrl(lblHyperlink->text()));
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
    SendMailMessage(QStringLiteral("Zindle"), {}, {}, {}, {}, {}, lblEmail->text(), {}, {}, {}, {});
}

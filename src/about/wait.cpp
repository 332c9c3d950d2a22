#include "wait.h"

#include "formfonts.h"
#include "ui_wait.h"

#include <QApplication>
#include <QEventLoop>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace zindle {

TfrmWait::TfrmWait(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::frmWait>())
{
    ui->setupUi(this);
    setFont(formFont());
    setFixedSize(size());
    ui->lblCaption->adjustSize();
}

TfrmWait::~TfrmWait() = default;

void TfrmWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmWait::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    FDrawn = false;
}

void TfrmWait::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // A paint before the system exposed the window reaches no screen.
    if (FDrawn || !windowHandle() || !windowHandle()->isExposed())
        return;
    FDrawn = true;
    Q_EMIT drawn();
}

bool TfrmWait::isDrawn() const
{
    return FDrawn;
}

void TfrmWait::waitUntilDrawn()
{
    if (!isVisible() || FDrawn)
        return;
    // A window system maps a window, and a window manager frames and titles
    // it, in answer to requests that reach it from the event loop; the
    // exposure and the paint come back the same way.
    QEventLoop loop;
    connect(this, &TfrmWait::drawn, &loop, &QEventLoop::quit);
    QTimer::singleShot(kDrawDeadlineMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The painted pixels leave for the display before the main thread is
    // held.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmWait::FormShow()
{
    // The style's picture at the screen's density, known once shown; wait.ui
    // places the icon, centred vertically and as far from the left.
    const QSize iconSize = ui->FIcon->size();
    const QPixmap picture = style()
                                ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                                .pixmap(iconSize, devicePixelRatioF());
    ui->FIcon->setPixmap(picture);
    if (!picture.isNull())
        ui->FIcon->resize(picture.deviceIndependentSize().toSize());

    // As wide as the caption needs, with a right margin as wide as the icon's left one.
    setFixedSize(ui->lblCaption->width() + ui->lblCaption->x() + ui->FIcon->x(), height());
    centerOnScreen(this);
    QApplication::processEvents();
}

} // namespace zindle

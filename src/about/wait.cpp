#include "wait.h"

#include "formfonts.h"
#include "ui_wait.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>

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

#include "wait.h"

#include "formfonts.h"
#include "ui_wait.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>

namespace zindle {

namespace {

// The desktop's standard icon size, as the layout below counts with it.
constexpr int kStandardIconSize = 32;

} // namespace

TfrmWait::TfrmWait(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui(std::make_unique<Ui::frmWait>())
{
    ui->setupUi(this);
    setFont(formFont());
    setFixedSize(size());
    ui->lblCaption->adjustSize();
    FormCreate();
}

TfrmWait::~TfrmWait()
{
    FormDestroy();
}

// The icon has no parent yet; FormDestroy frees it whether or not it was
// ever shown.
void TfrmWait::FormCreate()
{
    FIcon = new QLabel;
    FIcon->setObjectName(QStringLiteral("FIcon"));
}

void TfrmWait::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmWait::FormShow()
{
    FIcon->setParent(this);
    FIcon->setAlignment(Qt::AlignCenter);
    const QPixmap picture
        = style()
              ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
              .pixmap(QSize(kStandardIconSize, kStandardIconSize), devicePixelRatioF());
    FIcon->setPixmap(picture);
    FIcon->resize(kStandardIconSize, kStandardIconSize);
    if (!picture.isNull())
        FIcon->resize(picture.deviceIndependentSize().toSize());

    const int top = height() / 2 - kStandardIconSize / 2;
    FIcon->move(top, top);
    FIcon->show();

    // As wide as the caption needs, with a right margin as wide as the icon's left one.
    setFixedSize(ui->lblCaption->width() + ui->lblCaption->x() + FIcon->x(), height());
    centerOnScreen(this);
    QApplication::processEvents();
}

void TfrmWait::FormDestroy()
{
    FIcon->setPixmap(QPixmap());
    delete FIcon;
    FIcon = nullptr;
}

} // namespace zindle

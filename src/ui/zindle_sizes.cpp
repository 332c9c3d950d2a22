// The size mode switch and the spin buttons of the main window. The size
// boxes' own keys and exit rule are served by the boxes (sizeedit.h) through
// TSizeBoxes; the rules themselves live in entry/sizerules.h.
#include "sizeboxes.h"
#include "sizelayout.h"
#include "spinbutton.h"
#include "ui_zindle.h"
#include "zindle.h"

#include <QLabel>
#include <QLineEdit>

namespace zindle {

void TfrmZindle::rdoSameSizeClick()
{
    const TSizeMode mode = FSizeBoxes->mode();
    const TSizeLayout layout = sizeLayout(mode);
    if (mode == TSizeMode::SameSize) {
        ui->pnlMin->setVisible(false);
        ui->pnlFont->move(ui->pnlFont->x(), layout.fontRowTop);
        ui->lblFontSize->setText(layout.fontSizeCaption);
        return;
    }
    ui->pnlFont->move(ui->pnlFont->x(), layout.fontRowTop);
    ui->pnlMin->setVisible(true);
    ui->pnlMin->move(ui->pnlMin->x(), layout.minRowTop);
    FSizeBoxes->correct(applyRandomModeCorrection);
    ui->lblFontSize->setText(layout.fontSizeCaption);
}

void TfrmZindle::spnButtonUpClick()
{
    spinStep(true);
}

void TfrmZindle::spnButtonDownClick()
{
    spinStep(false);
}

// One step of the spin button that sent the click, within its limit.
void TfrmZindle::spinStep(bool up)
{
    auto *spin = qobject_cast<TSpinButton *>(sender());
    if (!spin)
        return;
    QWidget *box = spin->focusControl();
    StepSize(
        box, up, spinLimit(FSizeBoxes->mode(), FSizeBoxes->boxOf(box), up, FSizeBoxes->texts()));
}

void TfrmZindle::StepSize(QWidget *control, bool up, int limit)
{
    auto *box = qobject_cast<QLineEdit *>(control);
    if (!box)
        return;
    box->setText(steppedSize(box->text(), up, limit));
    // The window itself takes the focus, so the box is left and its exit
    // rule runs after the step.
    setFocus(Qt::OtherFocusReason);
}

} // namespace zindle

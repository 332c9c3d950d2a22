// The two font lists: filling them when the window is shown, and the moves
// by ">>" and "<<". Dragging between them is the lists' own; the hint of
// both is TListFontHint's.
#include "fontfamilies.h"
#include "fontlistbox.h"
#include "listfonthint.h"
#include "ui_zindle.h"
#include "zindle.h"

namespace zindle {

void TfrmZindle::FormShow()
{
    // The hints of both lists are decided from now on.
    FFontHint->watch(ui->lstAllFonts);
    FFontHint->watch(ui->lsUseFonts);

    const QStringList installed = installedFamilies();
    ui->lstAllFonts->addItems(installed);
    ui->lstAllFonts->setSorted(true);

    const QStringList saved = LoadSettings();
    for (const QString &savedName : saved) {
        const QString name = savedFontFamily(savedName, installed);
        ui->lstAllFonts->deleteRow(ui->lstAllFonts->indexOfName(name));
        ui->lsUseFonts->addName(name);
    }
    ui->lsUseFonts->setSorted(true);

    rdoSameSizeClick();
}

void TfrmZindle::spdRightClick()
{
    ui->lstAllFonts->moveSelectedToPartner();
}

void TfrmZindle::spdLeftClick()
{
    ui->lsUseFonts->moveSelectedToPartner();
}

} // namespace zindle

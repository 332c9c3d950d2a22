// The two font lists: filling them when the window is shown, and the moves
// by ">>" and "<<". Dragging between them is the lists' own; the hint of
// both is TListFontHint's.
#include "fontfamilies.h"
#include "fontlistbox.h"
#include "listfonthint.h"
#include "zindle.h"

namespace zindle {

void TfrmZindle::FormShow()
{
    // The hints of both lists are decided from now on.
    FFontHint->watch(lstAllFonts);
    FFontHint->watch(lsUseFonts);

    const QStringList installed = installedFamilies();
    lstAllFonts->addItems(installed);
    lstAllFonts->setSorted(true);

    const QStringList saved = LoadSettings();
    for (const QString &savedName : saved) {
        const QString name = savedFontFamily(savedName, installed);
        lstAllFonts->deleteRow(lstAllFonts->indexOfName(name));
        lsUseFonts->addName(name);
    }
    lsUseFonts->setSorted(true);

    rdoSameSizeClick();
}

void TfrmZindle::spdRightClick()
{
    lstAllFonts->moveSelectedToPartner();
}

void TfrmZindle::spdLeftClick()
{
    lsUseFonts->moveSelectedToPartner();
}

} // namespace zindle

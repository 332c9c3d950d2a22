// The two font lists: their rows and move keys, filling them when the
// window is shown, and the moves by ">>" and "<<". Dragging, double-clicks
// and the move keys are the lists' own; the hint of both is TListFontHint's.
#include "fontfamilies.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "listfonthint.h"
#include "ui_zindle.h"
#include "zindle.h"

namespace zindle {

namespace {

// The button's hint: what it does (its accessible name) and the keys that do
// the same in the list it moves from.
QString moveHint(const QWidget *button, const TFontListBox *from)
{
    QStringList keys;
    for (const QKeySequence &key : from->moveKeys())
        keys.append(key.toString(QKeySequence::NativeText));
    return QStringLiteral("%1 (%2 in %3, or double-click a font)")
        .arg(button->accessibleName(), keys.join(QStringLiteral(" or ")), from->accessibleName());
}

} // namespace

void TfrmZindle::configureFontLists()
{
    FRowDelegate = new TFontRowDelegate(this);
    ui->lstAllFonts->setItemDelegate(FRowDelegate);
    ui->lsUseFonts->setItemDelegate(FRowDelegate);

    // Each list's keys point the way its rows go, as its button's arrows do,
    // or add and take away as Insert and Delete do elsewhere. Enter and Esc
    // stay the window's dialog keys; Up, Down, Home, End, the page keys and
    // Space (Ctrl+Space picks one more row) stay the list's own; Left and
    // Right move nothing in a list of one column.
    ui->lstAllFonts->setMoveKeys({ QKeySequence(Qt::Key_Right), QKeySequence(Qt::Key_Insert) });
    ui->lsUseFonts->setMoveKeys({ QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Delete) });
    ui->spdRight->setToolTip(moveHint(ui->spdRight, ui->lstAllFonts));
    ui->spdLeft->setToolTip(moveHint(ui->spdLeft, ui->lsUseFonts));
}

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
    ui->lstAllFonts->moveSelectedAndSelectNext();
}

void TfrmZindle::spdLeftClick()
{
    ui->lsUseFonts->moveSelectedAndSelectNext();
}

} // namespace zindle

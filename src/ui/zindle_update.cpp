// The Update command: prepares the editor's text, puts the window into its
// working state and starts a styling run; RunFinished gives the window back
// its idle state, and Cancel stops the run under way.
//
// The worker owns itself and the three views it is given. The window keeps
// one guarded pointer to it, FWorker, the run under way, cleared when the run
// has ended: after its completion a worker touches no control again, so only
// a run under way needs stopping before the window goes.
#include "documenttext.h"
#include "fontlistbox.h"
#include "listwidgetfontlist.h"
#include "progressbarview.h"
#include "strtoint.h"
#include "texteditstyler.h"
#include "textpreparation.h"
#include "threadzindle.h"
#include "ui_zindle.h"
#include "zindle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

namespace zindle {

namespace {

// The case mode of the checked button, tested in the order Upper, Lower,
// Mixed; with none of them checked the text stays as it is.
TCaseMode checkedCaseMode(
    const QRadioButton *upper, const QRadioButton *lower, const QRadioButton *mixed)
{
    if (upper->isChecked())
        return cmUpper;
    if (lower->isChecked())
        return cmLower;
    if (mixed->isChecked())
        return cmMixed;
    return cmAsIs;
}

} // namespace

void TfrmZindle::cmdRedoClick()
{
    // The button is disabled while a run is under way; this also holds for
    // a click that was queued before it was.
    if (FWorker)
        return;
    if (ui->lsUseFonts->count() == 0) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
            QStringLiteral("Please select some fonts to work with!"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    const TPreparedText prepared = prepareText(ui->rteText->document()->toRawText(),
        checkedCaseMode(ui->rdoUpper, ui->rdoLower, ui->rdoMixed));
    if (prepared.length == 0)
        return;
    // Both boxes are read before anything changes, so a box that holds no
    // whole number ends the command with the window idle and the text as
    // the user left it.
    const qint32 maxSize = strToInt(ui->txtFontSize->text());
    const qint32 minSize = strToInt(ui->txtMinFont->text());

    ui->rteText->setVisible(false);
    ui->grpWorking->setVisible(true);
    ui->lblText->setVisible(false);
    ui->cmdRedo->setEnabled(false);

    // The hidden editor is laid out once, when the run ends: neither the
    // text replaced here nor any styled character is laid out on the way,
    // and a styled text is removed piece by piece without its lines.
    auto editorView = std::make_unique<TTextEditStyler>(ui->rteText);
    editorView->holdLayout();
    replaceDocumentText(ui->rteText->document(), prepared.text);
    ui->prgBar->setValue(0);

    auto *worker = new TThreadZindle;
    FWorker = worker;
    connect(worker, &TThreadZindle::OnTerminate, this, &TfrmZindle::RunFinished);
    worker->StartRun(std::move(editorView), std::make_unique<TProgressBarView>(ui->prgBar),
        quint32(prepared.length), ui->rdoCycle->isChecked(), ui->rdoSameSize->isChecked(), maxSize,
        minSize, std::make_unique<TListWidgetFontList>(ui->lsUseFonts));
}

void TfrmZindle::RunFinished(TThreadZindle *sender)
{
    // The selection shrinks to the caret at the start of the character
    // styled last.
    QTextCursor cursor = ui->rteText->textCursor();
    cursor.setPosition(cursor.selectionStart());
    ui->rteText->setTextCursor(cursor);
    ui->rteText->setVisible(true);
    ui->lblText->setVisible(true);
    ui->grpWorking->setVisible(false);
    ui->cmdRedo->setEnabled(true);
    // The worker destroys itself right after this; Cancel must not reach it.
    if (FWorker == sender)
        FWorker.clear();
}

void TfrmZindle::cmdCancelClick()
{
    if (FWorker)
        FWorker->Terminate();
}

void TfrmZindle::stopRun()
{
    // The steps still find every control in place while the worker stops,
    // and RunFinished restores the window as usual.
    if (FWorker)
        FWorker->stopAndWait();
}

} // namespace zindle

// Copy as Image and Export...: the picture and the file are drawn and
// written on a thread of their own (TExportThread) from a copy of the text,
// so that the window repaints and takes input meanwhile and the user may go
// on typing. Work that takes long shows its progress beneath the editor
// with a Cancel (Esc presses it); a Cancel leaves every file and the
// clipboard as they were. One piece of such work runs at a time.
#include "documentexport.h"
#include "errorbox.h"
#include "exportdialog.h"
#include "exportthread.h"
#include "imageclipboard.h"
#include "ui_zindle.h"
#include "zindle.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <optional>
#include <stdexcept>

namespace zindle {

void TfrmZindle::mnuCopyImageClick()
{
    if (!exportIdle())
        return;
    // The editor wraps its text at its viewport's width; so does the picture.
    startExport(TExportThread::selectionPicture(
                    ui->rteText->textCursor(), ui->rteText->viewport()->width(), this),
        QStringLiteral("Copying...."));
}

void TfrmZindle::mnuExportClick()
{
    if (!exportIdle())
        return;
    const std::optional<TExportTarget> target = exportTargetThroughDialog(this);
    if (!target)
        return;
    startExport(TExportThread::exportDocument(*ui->rteText->document(), target->format,
                    target->path, ui->rteText->viewport()->width(), this),
        QStringLiteral("Exporting...."));
}

bool TfrmZindle::exportIdle()
{
    if (!FExport)
        return true;
    // Two exports at once could write one file twice over.
    QMessageBox::information(this, QStringLiteral("Export"),
        QStringLiteral("An export is under way. Wait for it to end, or cancel it, before starting "
                       "another."));
    return false;
}

void TfrmZindle::startExport(TExportThread *work, const QString &title)
{
    FExport = work;
    ui->grpExport->setTitle(title);
    ui->prgExport->setValue(0);
    connect(work, &TExportThread::advanced, ui->prgExport, &QProgressBar::setValue);
    connect(work, &QThread::finished, this,
        [this, work] { runReported([this, work] { ExportFinished(work); }); });
    FExportProgressDelay.start();
    work->start();
}

void TfrmZindle::showExportProgress(bool shown)
{
    if (!shown)
        FExportProgressDelay.stop();
    // The editor makes room for the progress and stays usable above it.
    ui->rteText->resize(
        ui->rteText->width(), shown ? ui->grpExport->y() - ui->rteText->y() - 4 : FEditorHeight);
    ui->grpExport->setVisible(shown);
}

void TfrmZindle::cmdExportCancelClick()
{
    // Work that is writing its files already ends by itself, soon.
    if (!FExport || !FExport->cancel())
        return;
    // The cancelled work may take a moment to notice; the window no longer
    // waits for it, and its end only frees it.
    FExport.clear();
    showExportProgress(false);
}

void TfrmZindle::ExportFinished(TExportThread *sender)
{
    sender->deleteLater();
    if (FExport != sender)
        return;
    FExport.clear();
    showExportProgress(false);
    const TExportOutcome &outcome = sender->outcome();
    if (outcome.cancelled)
        return;
    if (!outcome.error.isEmpty())
        throw std::runtime_error(outcome.error.toStdString());
    if (!outcome.picture.isEmpty())
        QGuiApplication::clipboard()->setMimeData(imageMimeData(outcome.picture));
    const QString written = exportedFilesMessage(outcome.files);
    if (!written.isEmpty())
        QMessageBox::information(this, QStringLiteral("Export"), written);
}

void TfrmZindle::stopExport()
{
    // Threads of cancelled work are the window's children until they end.
    for (TExportThread *work : findChildren<TExportThread *>(Qt::FindDirectChildrenOnly)) {
        work->cancel();
        work->wait();
    }
    FExport.clear();
}

} // namespace zindle

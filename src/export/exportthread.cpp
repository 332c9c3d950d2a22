/*
 * Carries a document to a worker thread as a snapshot, together with a callable that does the work
 * there. The two factories run on the starting thread, where they take the snapshot and bind the
 * parameters by value.
 */
#include "exportthread.h"

#include "documentexport.h"
#include "documentsnapshot.h"
#include "imageclipboard.h"

#include <QTextCursor>
#include <QTextDocument>

namespace zindle {

TExportThread::TExportThread(TDocumentSnapshot snapshot, TWork work, QObject *parent)
    : QThread(parent)
    , FSnapshot(std::move(snapshot))
    , FWork(std::move(work))
{ }

TExportThread::~TExportThread()
{
    // Cancelling first shortens the wait, unless files are being written already: those are
    // finished. The wait must end before the members go, since run() uses them.
    FProgress.cancel();
    wait();
}

TExportThread *TExportThread::exportDocument(const QTextDocument &document, TExportFormat format,
    const QString &path, qreal widthPx, QObject *parent)
{
    return new TExportThread(
        TDocumentSnapshot::ofDocument(document),
        [format, path, widthPx](std::unique_ptr<QTextDocument> copy, TExportProgress &progress) {
            return exportDocumentFiles(std::move(copy), format, path, widthPx, progress);
        },
        parent);
}

TExportThread *TExportThread::selectionPicture(
    const QTextCursor &selection, qreal widthPx, QObject *parent)
{
    return new TExportThread(
        TDocumentSnapshot::ofSelection(selection),
        [widthPx](std::unique_ptr<QTextDocument> copy, TExportProgress &progress) {
            return zindle::selectionPicture(std::move(copy), widthPx, progress);
        },
        parent);
}

void TExportThread::run()
{
    // The document is made here, so that it belongs to this thread, and the
    // timers its layout may start too.
    FOutcome = FWork(FSnapshot.toDocument(), FProgress);
    // Frees the snapshot and the captured values as soon as the work ends, so one thread object
    // serves for one run.
    FWork = nullptr;
    FSnapshot = TDocumentSnapshot();
}

void TExportThread::TReportedProgress::advance(qreal done)
{
    // Cut to whole percent, so 0.504 and then 0.509 signal 50 just once.
    const int percent = qBound(0, int(done * 100), 100);
    if (percent <= FPercent)
        return;
    FPercent = percent;
    Q_EMIT FThread->advanced(percent);
}

} // namespace zindle

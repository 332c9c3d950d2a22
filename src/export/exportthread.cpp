#include "exportthread.h"

#include "documentexport.h"
#include "imageclipboard.h"
#include "laidoutdocument.h"

#include <QTextCursor>
#include <QTextDocument>

namespace zindle {

TExportThread::TExportThread(std::unique_ptr<QTextDocument> copy, TWork work, QObject *parent)
    : QThread(parent)
    , FCopy(std::move(copy))
    , FWork(std::move(work))
{
    // The document's layout may start timers of its own, which belong to
    // the thread that lays it out.
    FCopy->moveToThread(this);
}

TExportThread::~TExportThread()
{
    FProgress.cancel();
    wait();
}

TExportThread *TExportThread::exportDocument(const QTextDocument &document, TExportFormat format,
    const QString &path, qreal widthPx, QObject *parent)
{
    return new TExportThread(
        exportCopy(document),
        [format, path, widthPx](std::unique_ptr<QTextDocument> copy, TExportProgress &progress) {
            return exportDocumentFiles(std::move(copy), format, path, widthPx, progress);
        },
        parent);
}

TExportThread *TExportThread::selectionPicture(
    const QTextCursor &selection, qreal widthPx, QObject *parent)
{
    return new TExportThread(
        selectionCopy(selection),
        [widthPx](std::unique_ptr<QTextDocument> copy, TExportProgress &progress) {
            return zindle::selectionPicture(std::move(copy), widthPx, progress);
        },
        parent);
}

void TExportThread::run()
{
    // The copy goes with the work, on this thread, which it belongs to.
    FOutcome = FWork(std::move(FCopy), FProgress);
    FWork = nullptr;
}

void TExportThread::TReportedProgress::advance(qreal done)
{
    const int percent = qBound(0, int(done * 100), 100);
    if (percent <= FPercent)
        return;
    FPercent = percent;
    Q_EMIT FThread->advanced(percent);
}

} // namespace zindle

// Export work on a thread of its own, so that the window that started it
// stays responsive: it repaints, takes input, shows the progress and can
// cancel the work.
#pragma once

#include "documentsnapshot.h"
#include "exportformat.h"
#include "exportoutcome.h"
#include "exportprogress.h"

#include <QThread>
#include <functional>
#include <memory>

class QTextCursor;
class QTextDocument;

namespace zindle {

// One piece of work on a copy of the document: a snapshot taken on the
// starting thread, which the work's thread makes into a document of its own
// and draws, writes and frees.
// advanced() and QThread::finished reach the starting thread's objects
// queued; outcome() may be read once the thread has finished. Destroying the
// thread while the work runs cancels the work and waits for it.
class TExportThread final : public QThread
{
    Q_OBJECT

public:
    using TWork = std::function<TExportOutcome(std::unique_ptr<QTextDocument>, TExportProgress &)>;

    TExportThread(TDocumentSnapshot snapshot, TWork work, QObject *parent = nullptr);
    ~TExportThread() override;

    // Export of the whole document to path (exportDocumentFiles()).
    static TExportThread *exportDocument(const QTextDocument &document, TExportFormat format,
        const QString &path, qreal widthPx, QObject *parent = nullptr);
    // The picture of the selection (selectionPicture()).
    static TExportThread *selectionPicture(
        const QTextCursor &selection, qreal widthPx, QObject *parent = nullptr);

    // As TExportProgress::cancel(): false when the files are being written.
    bool cancel() { return FProgress.cancel(); }
    bool isCancelled() const { return FProgress.isCancelled(); }
    const TExportOutcome &outcome() const { return FOutcome; }

Q_SIGNALS:
    // The share of the work done, in whole percent, each time it grows.
    void advanced(int percent);

protected:
    void run() override;

private:
    class TReportedProgress final : public TExportProgress
    {
    public:
        explicit TReportedProgress(TExportThread *thread)
            : FThread(thread)
        { }
        void advance(qreal done) override;

    private:
        TExportThread *FThread;
        int FPercent = 0;
    };

    TDocumentSnapshot FSnapshot;
    TWork FWork;
    TReportedProgress FProgress { this };
    TExportOutcome FOutcome;
};

} // namespace zindle

// How far an export has come, and its Cancel, shared between the thread
// that draws and writes and the thread that shows the progress.
#pragma once

#include <QtGlobal>
#include <atomic>

namespace zindle {

// The drawing thread reports its share of the work done and asks, between
// steps, whether it was cancelled. Writing the files is the one step that a
// Cancel no longer reaches: a Cancel either comes before it, and no file is
// touched, or finds it begun, and the files are written in full.
class TExportProgress
{
public:
    TExportProgress() = default;
    virtual ~TExportProgress() = default;
    TExportProgress(const TExportProgress &) = delete;
    TExportProgress &operator=(const TExportProgress &) = delete;

    // The share of the work done, from 0 to 1; called on the drawing thread.
    virtual void advance(qreal done) { Q_UNUSED(done); }

    // Asks the work to stop. True when it will write nothing; false when
    // its files are being written already (or have been).
    bool cancel();
    bool isCancelled() const { return FState.load() == kCancelled; }
    // Called by the work before it touches the first file: false when it
    // was cancelled, and then it must write nothing.
    bool beginWriting();

private:
    static constexpr int kDrawing = 0;
    static constexpr int kCancelled = 1;
    static constexpr int kWriting = 2;
    std::atomic<int> FState { kDrawing };
};

} // namespace zindle

// The styling run. It knows no widget: the run reaches the editor, the
// progress bar and the selected font list only through the three views
// TStylingEditor, TStylingProgress and TStylingFonts; ui/ implements them on
// QTextEdit, QProgressBar and QListWidget, styling/ on a QTextDocument.
//
// How a run flows. The Update command makes a TThreadZindle, connects
// OnTerminate and calls StartRun with the three views, which the worker then
// owns and destroys with itself. StartRun tells the editor view that a run
// begins (the QTextEdit view opens one edit block, so the run costs one
// re-layout and is one undo step) and starts the thread. The thread's only
// work is Execute: while the stop flag is clear it hands one StyleNextChar to
// the main thread and waits for it, so every widget access happens on the
// main thread and the window handles input, Cancel above all, between any two
// characters. After
// Execute the thread hands over the completion: the editor view is told that
// the run has ended, then OnTerminate is emitted on the main thread, exactly
// once, however the run ended. When the thread has finished, the worker
// deletes itself (deleteLater); the caller only ever holds a QPointer. A
// caller that must see the run over before it goes on (a closing window)
// calls stopAndWait, which waits for the completion and the thread, never for
// the deletion: a deferred delete is not delivered in every nested loop.
//
// A step's rules: the cycle counter counts the characters that are not a
// space, CR or LF; the font is the counter modulo the list's count (cycle
// mode) or a draw, drawn before the size; the size is the fixed one or a draw
// in [min, max) (just min when they are equal, and the bounds taken in order
// when max is below min); every 50th position moves the bar to
// trunc(pos / length * 100). A step that finds the font list empty styles
// nothing and stops the run as Cancel would.
//
// The hand-off. Nearly all of a character's cost is the hand-off itself, so
// it is kept to the least that its rules allow: the worker posts one plain
// event to itself (the object lives in the main thread), and the main thread
// runs the step when its event loop delivers that event, in turn with paint,
// input and timers, also inside a modal dialog's loop. The worker then waits
// on a semaphore that the main thread releases after the step: a short spin
// first, since the main thread usually answers within microseconds (its
// length follows how the last hand-offs went), then a futex sleep, so that
// a busy main thread or a busy machine costs the worker no CPU. Only one
// hand-off is ever on its way, so steps never overlap.
//
// The values the two threads share are the atomic stop flag and that
// semaphore;
// the method handed over is written before the event is posted and read
// after it is taken, which the event queue's lock orders. A worker must not
// be deleted by anyone else while its thread runs: the thread may be waiting
// for the main thread, which would then wait for it.
#pragma once

#include <QEvent>
#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>

namespace zindle {

class TStylingEditor;
class TStylingFonts;
class TStylingProgress;

class TThreadZindle final : public QThread
{
    Q_OBJECT

public:
    // Makes the worker with its thread not yet running; it has no parent,
    // since it destroys itself after its run.
    TThreadZindle();
    ~TThreadZindle() override;

    // Main thread, once, after OnTerminate is connected. Takes ownership of
    // the three views, resets the position and the cycle counter and, as its
    // last act, starts the thread. A length of 0 styles nothing and still
    // completes.
    void StartRun(std::unique_ptr<TStylingEditor> editor,
        std::unique_ptr<TStylingProgress> progress, quint32 length, bool cycle, bool sameSize,
        qint32 maxSize, qint32 minSize, std::unique_ptr<TStylingFonts> fonts);

    // Sets the stop flag: no step is handed over after this one; a step
    // already handed over still runs to its end.
    void Terminate();
    bool Terminated() const;

    // Main thread. Sets the stop flag, handles events until the completion
    // has run (the thread may be waiting for the main thread to take a step
    // or the completion), then waits for the thread to end. The worker is
    // still deleted later by the event loop. Returns at once for a worker
    // whose run never started; called from the completion handler itself it
    // only sets the flag, since the thread is waiting for that handler. It
    // must not be called from inside a step.
    void stopAndWait();

    // The type of the event that carries a step, or the completion, to the
    // main thread; an event filter can watch for it.
    static QEvent::Type handOffEventType();

Q_SIGNALS:
    // Emitted on the main thread once Execute has returned and the editor's
    // edits are closed, whether the run ended by itself or was stopped; the
    // worker deletes itself after it.
    void OnTerminate(TThreadZindle *sender);

protected:
    void run() override;
    bool event(QEvent *event) override;

private:
    void Execute();
    void StyleNextChar();
    void DoTerminate();
    void Synchronize(void (TThreadZindle::*method)());
    void waitUntilRun();
    void followAnswer(std::chrono::nanoseconds took);

    quint32 nextFontIndex(int count);
    qint32 nextSize();
    void showProgress();

    std::unique_ptr<TStylingFonts> FFonts;
    std::unique_ptr<TStylingEditor> FEditor;
    std::unique_ptr<TStylingProgress> FProgress;
    quint32 FPos = 0;
    quint32 FCycleCount = 0;
    bool FCycle = true;
    bool FSameSize = true;
    qint32 FMinSize = 0;
    qint32 FMaxSize = 0;
    quint32 FLength = 0;
    std::atomic<bool> FTerminated { false };
    // The method handed over, and one count for each that the main thread
    // has run and the worker not yet seen.
    void (TThreadZindle::*FHandedOver)() = nullptr;
    QSemaphore FStepsRun;
    // How long the worker spins for the next step before it sleeps, and how
    // long the main thread typically takes to run one; only the worker's
    // thread uses them.
    std::chrono::nanoseconds FSpinBound = std::chrono::microseconds(30);
    std::chrono::nanoseconds FTypicalAnswer = std::chrono::microseconds(10);
    quint32 FHandOffs = 0;
    // Where the run stands, as the main thread sees it.
    enum class TRunState { Created, Running, Completing, Completed };
    TRunState FState = TRunState::Created;
};

} // namespace zindle

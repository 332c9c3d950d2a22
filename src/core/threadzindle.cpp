#include "threadzindle.h"

#include "random.h"
#include "stylingeditor.h"
#include "stylingfonts.h"
#include "stylingprogress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <algorithm>
#include <chrono>

namespace zindle {

namespace {

constexpr quint32 kProgressEvery = 50;

// How long the worker may spin for a step before it sleeps: at most the
// longest, and never less than the shortest.
constexpr std::chrono::nanoseconds kLongestSpin = std::chrono::microseconds(30);
constexpr std::chrono::nanoseconds kShortestSpin = std::chrono::microseconds(1);
// One hand-off in this many spins to the longest bound, whatever the last
// ones showed.
constexpr quint32 kProbeEvery = 16;

// Tells the processor that this is a spin, so the other hyper-thread and the
// power budget are spared.
inline void spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

bool isSpaceOrLineBreak(const QString &character)
{
    if (character.size() != 1)
        return false;
    const char16_t c = character.front().unicode();
    return c == u' ' || c == u'\r' || c == u'\n';
}

} // namespace

TThreadZindle::TThreadZindle()
{
    // finished is emitted on the worker thread; the connection queues the
    // deletion to the main thread, where the object lives. QThread's own
    // destructor waits for a thread that is still leaving run().
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

TThreadZindle::~TThreadZindle() = default;

void TThreadZindle::StartRun(std::unique_ptr<TStylingEditor> editor,
    std::unique_ptr<TStylingProgress> progress, quint32 length, bool cycle, bool sameSize,
    qint32 maxSize, qint32 minSize, std::unique_ptr<TStylingFonts> fonts)
{
    FEditor = std::move(editor);
    FProgress = std::move(progress);
    FFonts = std::move(fonts);
    FCycle = cycle;
    FSameSize = sameSize;
    FMaxSize = maxSize;
    FMinSize = minSize;
    FPos = 0;
    FCycleCount = 0;
    FLength = length;
    if (FLength == 0)
        Terminate(); // the progress divides by the length: nothing to style.
    FEditor->beginRun();
    FState = TRunState::Running;
    start();
}

void TThreadZindle::Terminate()
{
    FTerminated.store(true);
}

bool TThreadZindle::Terminated() const
{
    return FTerminated.load();
}

void TThreadZindle::stopAndWait()
{
    Terminate();
    if (FState == TRunState::Created || FState == TRunState::Completing)
        return;
    if (FState == TRunState::Running) {
        // The completion arrives as a posted event, which a nested loop
        // delivers like any other event.
        // Events handled here may include the worker's own deferred delete
        // once the thread has finished; nothing of it is touched after that.
        const QPointer<TThreadZindle> self(this);
        QEventLoop loop;
        connect(this, &TThreadZindle::OnTerminate, &loop, &QEventLoop::quit);
        while (self && FState != TRunState::Completed)
            loop.exec();
        if (!self)
            return;
    }
    // After the completion the thread only leaves run(): a short wait.
    wait();
}

void TThreadZindle::run()
{
    Execute();
    Synchronize(&TThreadZindle::DoTerminate);
}

void TThreadZindle::Execute()
{
    while (!Terminated())
        Synchronize(&TThreadZindle::StyleNextChar);
}

QEvent::Type TThreadZindle::handOffEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void TThreadZindle::Synchronize(void (TThreadZindle::*method)())
{
    FHandedOver = method;
    // The worker object lives in the main thread, so the event is delivered
    // there, in turn with the main thread's other events. Qt frees it.
    QCoreApplication::postEvent(this, new QEvent(handOffEventType()));
    waitUntilRun();
}

void TThreadZindle::waitUntilRun()
{
    // A step takes the main thread a few microseconds; a sleep and a wake-up
    // would cost more than that. The spin is bounded in time, so a main
    // thread busy elsewhere (a modal dialog, a long paint) is waited for
    // asleep. QSemaphore sleeps on a futex and never yields the processor
    // on the way (std::atomic::wait does, which a loaded machine punishes
    // with a whole time slice per hand-off).
    //
    // The bound follows how long the main thread takes to answer, as an
    // adaptive mutex does: twice the typical answer of the spins that found
    // the step run, halved after a spin that did not. A bound that only
    // shrinks on failures would never recover once it fell below the usual
    // answer, so every so often one spin goes to the longest bound to
    // measure the answer afresh. On a machine whose cores are all taken,
    // where the main thread waits for a core itself, those probes fail and
    // the bound stays at a microsecond.
    const bool probe = ++FHandOffs % kProbeEvery == 0;
    const auto bound = probe ? kLongestSpin : FSpinBound;
    const auto start = std::chrono::steady_clock::now();
    const auto spinUntil = start + bound;
    for (int round = 0;; ++round) {
        if (FStepsRun.tryAcquire()) {
            followAnswer(std::chrono::steady_clock::now() - start);
            return;
        }
        if (round % 16 == 15 && std::chrono::steady_clock::now() >= spinUntil)
            break;
        spinPause();
    }
    FSpinBound = std::max(FSpinBound / 2, kShortestSpin);
    FStepsRun.acquire();
}

void TThreadZindle::followAnswer(std::chrono::nanoseconds took)
{
    // A running average over the last eight or so answers.
    FTypicalAnswer += (took - FTypicalAnswer) / 8;
    FSpinBound = std::clamp(2 * FTypicalAnswer, kShortestSpin, kLongestSpin);
}

bool TThreadZindle::event(QEvent *event)
{
    if (event->type() != handOffEventType())
        return QThread::event(event);
    (this->*FHandedOver)();
    // Also after the completion the semaphore is still there to be
    // released: the worker is deleted later, by this thread's event loop.
    FStepsRun.release();
    return true;
}

void TThreadZindle::StyleNextChar()
{
    const int count = FFonts->Count();
    if (count <= 0) {
        // The list was emptied during the run: there is no font to give.
        Terminate();
        return;
    }
    if (!isSpaceOrLineBreak(FEditor->characterAt(FPos)))
        ++FCycleCount;
    FEditor->SetSelStart(FPos);
    FEditor->SetSelLength(1);
    FEditor->SetSelFontName(FFonts->name(int(nextFontIndex(count))));
    FEditor->SetSelFontSize(nextSize());
    if (FPos % kProgressEvery == 0)
        showProgress();
    ++FPos;
    if (FPos >= FLength)
        Terminate();
}

quint32 TThreadZindle::nextFontIndex(int count)
{
    if (FCycle)
        return FCycleCount % quint32(count);
    return Random(quint32(count));
}

qint32 TThreadZindle::nextSize()
{
    if (FSameSize)
        return FMaxSize;
    // Bounds given the wrong way round are taken in order; the span of two
    // 32-bit values fits an unsigned 32-bit draw.
    const qint64 low = std::min(FMinSize, FMaxSize);
    const qint64 high = std::max(FMinSize, FMaxSize);
    return qint32(low + Random(quint32(high - low)));
}

void TThreadZindle::showProgress()
{
    const double fraction = double(FPos) / double(FLength);
    FProgress->SetPosition(int(fraction * 100.0));
}

void TThreadZindle::DoTerminate()
{
    FState = TRunState::Completing;
    FEditor->endRun();
    Q_EMIT OnTerminate(this);
    FState = TRunState::Completed;
}

} // namespace zindle

#include "threadzindle.h"

#include "random.h"
#include "stylingeditor.h"
#include "stylingfonts.h"
#include "stylingprogress.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <algorithm>

namespace zindle {

namespace {

constexpr quint32 kProgressEvery = 50;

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
        // The completion arrives as a blocking queued call, which a nested
        // loop delivers like any other event.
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

void TThreadZindle::Synchronize(void (TThreadZindle::*method)())
{
    // The worker object lives in the main thread, so a blocking queued call on
    // it runs the method there, in turn with the main thread's other events,
    // and returns once it has run.
    QMetaObject::invokeMethod(
        this, [this, method] { (this->*method)(); }, Qt::BlockingQueuedConnection);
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

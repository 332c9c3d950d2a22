// Styling-run figures: whole runs through the real worker thread and the real
// QTextEdit view, and the cost of an empty hand-off for comparison.
//
// It prints first the class of the main thread's event dispatcher
//   event_dispatcher=<class>
// (QT_NO_GLIB=1 in the environment picks Qt's own instead of glib's), then
//   step_us n=100000 us=<X>
// the main thread's own work for one character (reading it, selecting it and
// merging its face and size), with no thread and no hand-off. Then, for each
// text size, one line
//   n=<N> us_per_char=<X> floor_us=<Y> futex_us=<Z>
// where X is the run's wall time per character (from StartRun to the worker's
// completion, the editor's one re-layout included), Y the time of one empty
// Qt::BlockingQueuedConnection call from a worker thread to the main thread,
// and Z the bare round trip between two threads (one wakes the other through
// a futex and sleeps until it is woken back), both measured in the same
// process just before. Z is the floor of any hand-off; the machine's
// absolute figures move from run to run, so X is best read as a ratio to Z.
// A run that scales linearly keeps X flat as N grows. Runs shorter than
// 100,000 characters are the median of nine.
// The same runs through the real main window follow (windowbench.h).
//
// To add a measurement, add a function returning microseconds per character
// and print it next to the others in main().
#include "benchtext.h"
#include "listwidgetfontlist.h"
#include "progressbarview.h"
#include "random.h"
#include "texteditstyler.h"
#include "threadzindle.h"
#include "windowbench.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QListWidget>
#include <QProgressBar>
#include <QSemaphore>
#include <QTextEdit>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

using namespace zindle;

namespace {

// Eight installed families, DejaVu first, repeated when fewer exist.
QStringList benchFonts()
{
    QStringList names;
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : installed) {
        if (family.startsWith(u"DejaVu"_s))
            names.append(family);
    }
    for (const QString &family : installed) {
        if (names.size() >= 8)
            break;
        if (!names.contains(family))
            names.append(family);
    }
    if (names.isEmpty())
        names.append(u"DejaVu Sans"_s);
    for (qsizetype i = 0; names.size() < 8; ++i)
        names.append(names.at(i));
    return names.mid(0, 8);
}

// Microseconds per character of one whole styling run over text.
double stylingRunMicros(const QString &text, QListWidget &fonts)
{
    QTextEdit editor;
    editor.setPlainText(text);
    editor.hide();
    QProgressBar bar;
    bar.setRange(0, 100);

    auto styler = std::make_unique<TTextEditStyler>(&editor);
    const quint32 length = styler->characterCount();
    auto *worker = new TThreadZindle;
    QEventLoop loop;
    QObject::connect(worker, &QObject::destroyed, &loop, &QEventLoop::quit);

    QElapsedTimer timer;
    timer.start();
    worker->StartRun(std::move(styler), std::make_unique<TProgressBarView>(&bar), length, false,
        false, 24, 8, std::make_unique<TListWidgetFontList>(&fonts));
    loop.exec();
    return double(timer.nsecsElapsed()) / 1000.0 / double(std::max<quint32>(length, 1));
}

// Microseconds of the main thread's work for one character: what a step does
// to the editor, without a thread. The layout at the end is not counted.
double stepMicros(const QString &text, QListWidget &fonts)
{
    QTextEdit editor;
    editor.setPlainText(text);
    editor.hide();
    TTextEditStyler styler(&editor);
    TListWidgetFontList names(&fonts);
    const quint32 length = styler.characterCount();
    styler.beginRun();
    QElapsedTimer timer;
    timer.start();
    for (quint32 position = 0; position < length; ++position) {
        styler.characterAt(position);
        styler.SetSelStart(position);
        styler.SetSelLength(1);
        styler.SetSelFontName(names.name(int(Random(quint32(names.Count())))));
        styler.SetSelFontSize(qint32(8 + Random(16)));
    }
    const double micros
        = double(timer.nsecsElapsed()) / 1000.0 / double(std::max<quint32>(length, 1));
    styler.endRun();
    return micros;
}

// Microseconds per round trip between two threads that wake each other
// through a futex (QSemaphore sleeps on one), without any event loop: the
// bare cost of handing something over and back.
double futexRoundTripMicros(qsizetype count)
{
    QSemaphore there;
    QSemaphore back;
    std::thread other([&] {
        for (qsizetype i = 0; i < count; ++i) {
            there.acquire();
            back.release();
        }
    });
    QElapsedTimer timer;
    timer.start();
    for (qsizetype i = 0; i < count; ++i) {
        there.release();
        back.acquire();
    }
    const double micros = double(timer.nsecsElapsed()) / 1000.0 / double(count);
    other.join();
    return micros;
}

// Microseconds per empty blocking hand-off from a worker thread.
double emptyHandOffMicros(qsizetype count)
{
    QObject target; // lives in the main thread
    QEventLoop loop;
    QThread *thread = QThread::create([&target, count] {
        for (qsizetype i = 0; i < count; ++i)
            QMetaObject::invokeMethod(
                &target, [] {}, Qt::BlockingQueuedConnection);
    });
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    thread->start();
    loop.exec();
    const double micros = double(timer.nsecsElapsed()) / 1000.0 / double(count);
    thread->wait();
    delete thread;
    return micros;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    seedRandom(1);

    QListWidget fonts;
    fonts.addItems(benchFonts());

    // The first run of the process loads the eight fonts and warms the
    // layout caches; that one-time cost belongs to start-up, not to a run.
    stylingRunMicros(benchText(1000), fonts);

    std::printf(
        "event_dispatcher=%s\n", QCoreApplication::eventDispatcher()->metaObject()->className());
    // "zindle-bench window" prints the window's figures only, "zindle-bench
    // step [N]" the main thread's work per character only, over N
    // characters (100,000 by default; a run short enough for a profiler
    // such as callgrind).
    const bool windowOnly = argc > 1 && qstrcmp(argv[1], "window") == 0;
    const bool stepOnly = argc > 1 && qstrcmp(argv[1], "step") == 0;
    const bool runOnly = argc > 1 && qstrcmp(argv[1], "run") == 0;
    const qsizetype givenLength = argc > 2 ? QByteArray(argv[2]).toLongLong() : 0;
    const qsizetype stepLength = stepOnly && givenLength > 0 ? givenLength : 100000;
    if (!windowOnly && !runOnly)
        std::printf("step_us n=%lld us=%.2f\n", static_cast<long long>(stepLength),
            stepMicros(benchText(std::max<qsizetype>(stepLength, 1)), fonts));
    std::fflush(stdout);
    if (stepOnly)
        return 0;
    const std::vector<qsizetype> lengths = runOnly && givenLength > 0
        ? std::vector<qsizetype> { givenLength }
        : std::vector<qsizetype> { 1000, 10000, 100000, 1000000 };
    for (const qsizetype n : lengths) {
        if (windowOnly)
            break;
        // A short run lasts a few milliseconds, where one late wake-up of
        // either thread shows: those are the median of several.
        const QString text = benchText(n);
        std::vector<double> runs;
        for (int i = 0; i < (n < 100000 ? 9 : 1); ++i)
            runs.push_back(stylingRunMicros(text, fonts));
        std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
        const double run = runs[runs.size() / 2];
        // The floors do not depend on n; a few hundred thousand hand-offs
        // are enough to measure them.
        const double futex = futexRoundTripMicros(std::min<qsizetype>(n, 200000));
        const double floor = emptyHandOffMicros(std::min<qsizetype>(n, 200000));
        std::printf("n=%lld us_per_char=%.2f floor_us=%.2f futex_us=%.2f\n",
            static_cast<long long>(n), run, floor, futex);
        std::fflush(stdout);
    }
    if (runOnly)
        return 0;
    // The same runs started by "Update" in the real main window.
    printWindowFigures(&emptyHandOffMicros, &futexRoundTripMicros);
    return 0;
}

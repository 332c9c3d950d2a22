#include "windowbench.h"

#include "benchfonts.h"
#include "benchtext.h"
#include "enabledwatch.h"
#include "fontlistbox.h"
#include "graphemes.h"
#include "settingslocation.h"
#include "threadzindle.h"
#include "zindle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

template<typename T> T *control(const QWidget &window, const char16_t *name)
{
    return window.findChild<T *>(QString::fromUtf16(name));
}

// Takes the window back to idle and has the editor painted, as a user
// would see it: a layout left for later would be paid here.
void paintEditor(QWidget &window)
{
    control<QTextEdit>(window, u"rteText")->viewport()->repaint();
}

// Waits until RunFinished has enabled "Update" again.
void waitIdle(QWidget &window)
{
    auto *redo = control<QPushButton>(window, u"cmdRedo");
    QEventLoop loop;
    const TEnabledWatch watch(redo, &loop);
    if (!redo->isEnabled())
        loop.exec();
}

// Microseconds per character from a click on "Update" until the window is
// idle again with the styled text painted.
double windowRunMicros(QWidget &window, const QString &text)
{
    control<QTextEdit>(window, u"rteText")->setPlainText(text);
    auto *redo = control<QPushButton>(window, u"cmdRedo");
    QEventLoop loop;
    const TEnabledWatch watch(redo, &loop);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(redo, Qt::LeftButton);
    if (!redo->isEnabled())
        loop.exec();
    paintEditor(window);
    return double(timer.nsecsElapsed()) / 1000.0 / double(countGraphemes(text));
}

// What a second Update over a styled text costs, and the two undos after it.
struct TRestyle
{
    // From the click on "Update" until the working state is painted.
    double millis = 0;
    // The two undos after the run is cancelled: the run's formats, then the
    // replaced text, until the editor is painted.
    double undoMillis = 0;
    // Whether those undos gave back the text from before the click.
    bool previousTextUndoable = false;
};

// A click on "Update" over the styled text in the editor; the run is then
// cancelled and both of its undo steps taken back.
TRestyle restyle(QWidget &window)
{
    auto *editor = control<QTextEdit>(window, u"rteText");
    auto *redo = control<QPushButton>(window, u"cmdRedo");
    const QString before = editor->toPlainText();
    TRestyle figures;
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(redo, Qt::LeftButton);
    control<QGroupBox>(window, u"grpWorking")->repaint();
    figures.millis = double(timer.nsecsElapsed()) / 1e6;
    QTest::mouseClick(control<QPushButton>(window, u"cmdCancel"), Qt::LeftButton);
    waitIdle(window);
    paintEditor(window);
    timer.restart();
    // As the user takes them, from the keyboard.
    QTest::keySequence(editor, QKeySequence(QKeySequence::Undo)); // the run's formats
    QTest::keySequence(editor, QKeySequence(QKeySequence::Undo)); // the replaced text
    paintEditor(window);
    figures.undoMillis = double(timer.nsecsElapsed()) / 1e6;
    figures.previousTextUndoable = editor->toPlainText() == before;
    return figures;
}

// Records when the main thread last began to run something a styling worker
// handed over: a step, or the run's completion after the last step.
class THandOffClock final : public QObject
{
public:
    THandOffClock() { qApp->installEventFilter(this); }
    ~THandOffClock() override { qApp->removeEventFilter(this); }
    qint64 lastHandOffNanos() const { return FLast; }
    const QElapsedTimer &clock() const { return FClock; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == TThreadZindle::handOffEventType()
            && qobject_cast<TThreadZindle *>(watched))
            FLast = FClock.nsecsElapsed();
        return false;
    }

private:
    QElapsedTimer FClock = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
    qint64 FLast = 0;
};

// Milliseconds from the end of a run's last step until the window is idle
// with the styled text painted.
double endMillis(QWidget &window, const QString &text)
{
    control<QTextEdit>(window, u"rteText")->setPlainText(text);
    const THandOffClock handOffs;
    QTest::mouseClick(control<QPushButton>(window, u"cmdRedo"), Qt::LeftButton);
    waitIdle(window);
    paintEditor(window);
    return double(handOffs.clock().nsecsElapsed() - handOffs.lastHandOffNanos()) / 1e6;
}

// Milliseconds from a click on "Cancel" half-way through a run until the
// window is idle again with the text painted.
double cancelMillis(QWidget &window, const QString &text)
{
    control<QTextEdit>(window, u"rteText")->setPlainText(text);
    auto *redo = control<QPushButton>(window, u"cmdRedo");
    auto *bar = control<QProgressBar>(window, u"prgBar");
    QEventLoop halfway;
    const QMetaObject::Connection watchBar
        = QObject::connect(bar, &QProgressBar::valueChanged, &halfway, [&halfway](int value) {
              if (value >= 50)
                  halfway.quit();
          });
    QTest::mouseClick(redo, Qt::LeftButton);
    halfway.exec();
    QObject::disconnect(watchBar);

    QEventLoop idle;
    const TEnabledWatch watch(redo, &idle);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(control<QPushButton>(window, u"cmdCancel"), Qt::LeftButton);
    if (!redo->isEnabled())
        idle.exec();
    paintEditor(window);
    return double(timer.nsecsElapsed()) / 1e6;
}

// A memory figure of /proc/self/status in megabytes.
double statusMegabytes(const QByteArray &key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    // A file of /proc reports no size, so it is read to its end at once.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0.0;
}

// The process's resident memory in megabytes.
double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

// Starts the process's peak resident memory afresh from what it holds now.
void resetPeakResident()
{
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

// The process's peak resident memory in megabytes since the last reset.
double peakResidentMegabytes()
{
    return statusMegabytes("VmHWM:");
}

// The resident memory that ten Updates of 100,000 characters add, each run
// to its end. Memory that the program has freed is handed back to the system
// before each reading, so only what it still holds counts.
double undoMegabytes(QWidget &window)
{
    malloc_trim(0);
    const double before = residentMegabytes();
    // One text, styled again by each Update as a user would: setting a text
    // would drop the undo history, which is what this measures.
    control<QTextEdit>(window, u"rteText")->setPlainText(benchText(100000));
    for (int run = 0; run < 10; ++run) {
        QTest::mouseClick(control<QPushButton>(window, u"cmdRedo"), Qt::LeftButton);
        waitIdle(window);
    }
    malloc_trim(0);
    return residentMegabytes() - before;
}

// The median of three figures: one figure on a shared machine is at the
// mercy of whatever else runs at that moment.
double medianOfThree(const std::function<double()> &measure)
{
    std::vector<double> figures;
    for (int i = 0; i < 3; ++i)
        figures.push_back(measure());
    std::sort(figures.begin(), figures.end());
    return figures[1];
}

} // namespace

void printWindowFigures(
    double (*floorMicros)(qsizetype count), double (*futexMicros)(qsizetype count))
{
    // The window reads and writes its settings in a folder of its own, so
    // the figures never touch a real settings file.
    QTemporaryDir settingsFolder;
    zindle::overrideSettingsFolder(settingsFolder.path());
    {
        TfrmZindle window;
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::printf("window: not shown\n");
            return;
        }
        selectBenchFonts(window);
        // The same options as the runs above: random order, random sizes.
        control<QRadioButton>(window, u"rdoRnd")->click();
        control<QRadioButton>(window, u"rdoRandSize")->click();
        control<QRadioButton>(window, u"rdoDontChange")->click();
        control<QLineEdit>(window, u"txtFontSize")->setText(u"24"_s);
        control<QLineEdit>(window, u"txtMinFont")->setText(u"8"_s);

        // Warms the fonts and the layout caches, as the runs above do.
        windowRunMicros(window, benchText(1000));
        // Before the long runs, whose freed memory would hide what these add.
        std::printf("undo_mb runs=10 n=100000 mb=%.1f\n", undoMegabytes(window));
        std::fflush(stdout);
        for (const qsizetype n : { 1000, 10000, 100000, 1000000 }) {
            const QString text = benchText(n);
            const bool peak = n == 1000000;
            if (peak) {
                malloc_trim(0);
                resetPeakResident();
            }
            const double run = windowRunMicros(window, text);
            const double peakMegabytes = peakResidentMegabytes();
            const double futex = futexMicros(std::min<qsizetype>(n, 200000));
            const double floor = floorMicros(std::min<qsizetype>(n, 200000));
            std::printf("window n=%lld us_per_char=%.2f floor_us=%.2f futex_us=%.2f\n",
                static_cast<long long>(n), run, floor, futex);
            if (peak)
                std::printf(
                    "peak_rss_mb n=%lld mb=%.1f\n", static_cast<long long>(n), peakMegabytes);
            std::fflush(stdout);
            if (n >= 100000) {
                const TRestyle again = restyle(window);
                std::printf("restyle n=%lld ms=%.2f previous_text_undoable=%s\n",
                    static_cast<long long>(n), again.millis,
                    again.previousTextUndoable ? "yes" : "no");
                std::printf(
                    "undo_ms n=%lld ms=%.2f\n", static_cast<long long>(n), again.undoMillis);
                std::fflush(stdout);
            }
        }
        const struct
        {
            const char *script;
            QString (*text)(qsizetype n);
        } scripts[] = { { "latin", &latinBenchText }, { "arabic", &arabicBenchText } };
        for (const auto &script : scripts) {
            const double end
                = medianOfThree([&] { return endMillis(window, script.text(100000)); });
            std::printf("end_ms n=100000 script=%s ms=%.2f\n", script.script, end);
            std::fflush(stdout);
        }
        const double cancel
            = medianOfThree([&] { return cancelMillis(window, benchText(100000)); });
        std::printf("cancel_ms=%.2f\n", cancel);
        std::fflush(stdout);
    }
    zindle::overrideSettingsFolder({});
}

} // namespace zindle

#include "windowbench.h"

#include "benchtext.h"
#include "fontlistbox.h"
#include "settingslocation.h"
#include "zindle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Ends a local event loop when the watched button becomes enabled again,
// which RunFinished does last; polling would blur short runs.
class TEnabledWatch final : public QObject
{
public:
    TEnabledWatch(QWidget *button, QEventLoop *loop)
        : FButton(button)
        , FLoop(loop)
    {
        FButton->installEventFilter(this);
    }
    ~TEnabledWatch() override { FButton->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange && FButton->isEnabled())
            FLoop->quit();
        return false;
    }

private:
    QWidget *FButton;
    QEventLoop *FLoop;
};

template<typename T> T *Control(const QWidget &window, const char16_t *name)
{
    return window.findChild<T *>(QString::fromUtf16(name));
}

// Eight installed families, DejaVu first, moved into the selected list by
// ">>" as a user would.
void SelectBenchFonts(const QWidget &window)
{
    auto *all = Control<TFontListBox>(window, u"lstAllFonts");
    all->clearSelection();
    int selected = 0;
    for (const bool dejaVu : { true, false }) {
        for (int row = 0; row < all->count() && selected < 8; ++row) {
            QListWidgetItem *item = all->item(row);
            if (item->isSelected() || item->text().startsWith(u"DejaVu"_s) != dejaVu)
                continue;
            item->setSelected(true);
            ++selected;
        }
    }
    QTest::mouseClick(Control<QToolButton>(window, u"spdRight"), Qt::LeftButton);
}

// Microseconds per character from a click on "Update" until the window is
// idle again.
double WindowRunMicros(QWidget &window, qsizetype n)
{
    Control<QTextEdit>(window, u"rteText")->setPlainText(BenchText(n));
    auto *redo = Control<QPushButton>(window, u"cmdRedo");
    QEventLoop loop;
    const TEnabledWatch watch(redo, &loop);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(redo, Qt::LeftButton);
    if (!redo->isEnabled())
        loop.exec();
    return double(timer.nsecsElapsed()) / 1000.0 / double(n);
}

// Milliseconds from a click on "Cancel" half-way through a run until the
// window is idle again.
double CancelMillis(QWidget &window, qsizetype n)
{
    Control<QTextEdit>(window, u"rteText")->setPlainText(BenchText(n));
    auto *redo = Control<QPushButton>(window, u"cmdRedo");
    auto *bar = Control<QProgressBar>(window, u"prgBar");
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
    QTest::mouseClick(Control<QPushButton>(window, u"cmdCancel"), Qt::LeftButton);
    if (!redo->isEnabled())
        idle.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

void PrintWindowFigures(double (*floorMicros)(qsizetype count))
{
    // The window reads and writes its settings in a folder of its own, so
    // the figures never touch a real settings file.
    QTemporaryDir settingsFolder;
    zindle::settings::OverrideSettingsFolder(settingsFolder.path());
    {
        TfrmZindle window;
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowExposed(&window)) {
            std::printf("window: not shown\n");
            return;
        }
        SelectBenchFonts(window);
        // The same options as the runs above: random order, random sizes.
        Control<QRadioButton>(window, u"rdoRnd")->click();
        Control<QRadioButton>(window, u"rdoRandSize")->click();
        Control<QLineEdit>(window, u"txtFontSize")->setText(u"24"_s);
        Control<QLineEdit>(window, u"txtMinFont")->setText(u"8"_s);

        // Warms the fonts and the layout caches, as the runs above do.
        WindowRunMicros(window, 1000);
        for (const qsizetype n : { 1000, 10000, 100000 }) {
            const double run = WindowRunMicros(window, n);
            const double floor = floorMicros(std::min<qsizetype>(n, 200000));
            std::printf("window n=%lld us_per_char=%.2f floor_us=%.2f\n", static_cast<long long>(n),
                run, floor);
            std::fflush(stdout);
        }
        // The median of three cancels: one figure on a shared machine is at
        // the mercy of whatever else runs at that moment.
        std::vector<double> cancels;
        for (int i = 0; i < 3; ++i)
            cancels.push_back(CancelMillis(window, 100000));
        std::sort(cancels.begin(), cancels.end());
        std::printf("cancel_ms=%.2f\n", cancels[1]);
        std::fflush(stdout);
    }
    zindle::settings::OverrideSettingsFolder({});
}

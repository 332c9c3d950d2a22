// Start-up figures of the main window with the fonts installed on this
// machine: how long making, showing (filling the lists) and laying out the
// lists' rows take, and what deciding each row's look adds to loading the
// faces. Prints figures; asserts nothing.
//   zindle-startup-bench [runs]
#include "familycoverage.h"
#include "fontfamilies.h"
#include "fontlistbox.h"
#include "zindle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextStream>
#include <cstdio>

using namespace zindle;

namespace {

QFont rowFace(const QString &family)
{
    QFont face(family);
    face.setPointSize(16);
    face.setStyleStrategy(QFont::NoFontMerging);
    return face;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    QTextStream out(stdout);

    QElapsedTimer clock;
    clock.start();
    const qsizetype families = QFontDatabase::families().size();
    out << "installed families: " << families << " (first query " << clock.elapsed() << " ms)\n";

    // The rows' look: which faces cannot write their own name, and the
    // samples they show instead, next to loading the faces themselves.
    const QStringList names = installedFamilies();
    clock.restart();
    for (const QString &name : names)
        QFontMetrics(rowFace(name)).height();
    const qint64 faces = clock.restart();
    const TFamilyCoverage coverage;
    const qint64 charSets = clock.restart();
    int samples = 0;
    for (const QString &name : names) {
        if (!coverage.covers(name, name) && !coverage.sample(rowFace(name)).isEmpty())
            ++samples;
    }
    out << "row look of " << names.size() << " families: loading the faces " << faces
        << " ms (first time), reading their character sets " << charSets << " ms, " << samples
        << " samples " << clock.elapsed() << " ms\n";

    for (int run = 1; run <= runs; ++run) {
        clock.restart();
        auto *window = new TfrmZindle;
        const qint64 made = clock.elapsed();
        window->show();
        const qint64 shown = clock.elapsed();
        QApplication::processEvents();
        window->grab();
        const qint64 painted = clock.elapsed();
        auto *system = window->findChild<TFontListBox *>(QStringLiteral("lstAllFonts"));
        QListWidgetItem *last = system->item(system->count() - 1);
        while (last && !system->visualItemRect(last).isValid())
            QApplication::processEvents();
        const qint64 laidOut = clock.elapsed();
        out << "run " << run << ": made " << made << " ms, shown (lists filled) " << shown
            << " ms, first paint " << painted << " ms, every row measured and laid out " << laidOut
            << " ms\n";
        out.flush();
        delete window;
    }

    return 0;
}

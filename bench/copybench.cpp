// zindle-copy-bench: what a copy of a styled text costs. For each size it
// styles a text one character at a time (the three DejaVu faces in turn,
// random sizes from 10 to 40 points, as a run leaves it), selects it all and
// copies it from the window's editor class to the clipboard, which builds
// every form the copy offers. It prints one line per size
//   copy n=<N> ms=<X> bytes_rtf=<B> bytes_html=<H>
// with X the best of three copies' wall time. Then it exports the largest
// text to a file in each format, wrapped at 800 pixels, and prints
//   export fmt=<F> n=<N> ms=<X> bytes=<B> files=<K>
// with X the wall time of one export, the files written in full, and B the
// bytes of all K files (a long PNG is written as pages). Then it
// exports the same text as the window does, on the export's own thread, and
// prints the longest time the main thread's event loop went without running
// a timer of its own meanwhile (the snapshot of the text on the main thread
// included, whose own time comes first):
//   snapshot n=<N> ms=<X>
//   export_gap fmt=<F> n=<N> max_gap_ms=<X> ms=<T>
//   copy_image_gap n=<N> max_gap_ms=<X> ms=<T>
// the picture copied once of the whole text, which is refused as too tall,
// and once of the first 9,000 characters.
// Last, PDF and PNG of 100,000 and 1,000,000 characters, of words and of
// one word without a space, show how the time grows with the length:
//   export fmt=<F> n=<N> words=<yes|no> ms=<X>
// "zindle-copy-bench exports", "zindle-copy-bench gaps" and
// "zindle-copy-bench long" print only those; "zindle-copy-bench exports png"
// (or another format's extension) exports in that format only, and
// "zindle-copy-bench long pdf 1000000" that format at that length only.
#include "benchtext.h"
#include "documentexport.h"
#include "documentsnapshot.h"
#include "exportthread.h"
#include "richtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

using namespace zindle;

namespace {

void styleEveryCharacter(QTextEdit &editor)
{
    const QStringList fonts { u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s, u"DejaVu Sans"_s };
    std::mt19937 random(1);
    std::uniform_int_distribution<int> size(10, 40);
    QTextCursor cursor(editor.document());
    cursor.beginEditBlock();
    const int length = editor.document()->characterCount() - 1;
    for (int i = 0; i < length; ++i) {
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontFamilies({ fonts.at(i % fonts.size()) });
        format.setFontPointSize(size(random));
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

double copyMillis(QTextEdit &editor)
{
    QElapsedTimer timer;
    timer.start();
    editor.copy();
    return double(timer.nsecsElapsed()) / 1e6;
}

void PrintExports(const QTextDocument &document, qsizetype n, const QString &onlyFormat = {})
{
    using zindle::TExportFormat;
    QTemporaryDir folder;
    for (const TExportFormat format : { TExportFormat::Pdf, TExportFormat::Png, TExportFormat::Svg,
             TExportFormat::Rtf, TExportFormat::Html }) {
        const QString name = zindle::exportFormatExtension(format);
        if (!onlyFormat.isEmpty() && name != onlyFormat)
            continue;
        const QString path = folder.filePath(u"export."_s + name);
        QElapsedTimer timer;
        timer.start();
        const QString error = zindle::exportDocument(document, format, path, 800);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            continue;
        }
        const QFileInfoList files
            = QDir(folder.path()).entryInfoList({ u"*."_s + name }, QDir::Files);
        qint64 bytes = 0;
        for (const QFileInfo &file : files)
            bytes += file.size();
        std::printf("export fmt=%s n=%lld ms=%.1f bytes=%lld files=%lld\n", qPrintable(name),
            static_cast<long long>(n), ms, static_cast<long long>(bytes),
            static_cast<long long>(files.size()));
        std::fflush(stdout);
    }
}

struct TGaps
{
    double longestMs = 0;
    double totalMs = 0;
};

// Runs the work that start() starts on its own thread, from within the
// event loop, and watches a timer of the main thread until the work ends.
TGaps watchedWork(const std::function<TExportThread *()> &start)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    std::unique_ptr<TExportThread> work;
    QTimer::singleShot(0, [&] {
        work.reset(start());
        QObject::connect(work.get(), &QThread::finished, &loop, &QEventLoop::quit);
        work->start();
    });
    clock.start();
    timer.start();
    loop.exec();
    const qint64 now = clock.nsecsElapsed();
    longest = std::max(longest, now - last);
    if (!work->outcome().error.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(work->outcome().error));
    return { double(longest) / 1e6, double(now) / 1e6 };
}

void PrintExportGaps(QTextEdit &editor, qsizetype n)
{
    // The part of the main thread's gap that the copy of the text takes.
    double snapshotMs = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        const TDocumentSnapshot snapshot = TDocumentSnapshot::ofDocument(*editor.document());
        snapshotMs = std::min(snapshotMs, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("snapshot n=%lld ms=%.1f\n", static_cast<long long>(n), snapshotMs);
    QTemporaryDir folder;
    for (const TExportFormat format : { TExportFormat::Pdf, TExportFormat::Png, TExportFormat::Svg,
             TExportFormat::Rtf, TExportFormat::Html }) {
        const QString name = exportFormatExtension(format);
        const QString path = folder.filePath(u"export."_s + name);
        const TGaps gaps = watchedWork(
            [&] { return TExportThread::exportDocument(*editor.document(), format, path, 800); });
        std::printf("export_gap fmt=%s n=%lld max_gap_ms=%.1f ms=%.1f\n", qPrintable(name),
            static_cast<long long>(n), gaps.longestMs, gaps.totalMs);
        std::fflush(stdout);
    }
    // The whole text is refused as a picture too tall for image programs, after
    // it is laid out; the first 9,000 characters make a picture just under
    // that height.
    for (const qsizetype length : { n, qsizetype(9000) }) {
        QTextCursor selection(editor.document());
        selection.setPosition(int(std::min(length, n)), QTextCursor::KeepAnchor);
        const TGaps gaps
            = watchedWork([&] { return TExportThread::selectionPicture(selection, 800); });
        std::printf("copy_image_gap n=%lld max_gap_ms=%.1f ms=%.1f\n",
            static_cast<long long>(selection.selectionEnd()), gaps.longestMs, gaps.totalMs);
        std::fflush(stdout);
    }
}

void PrintLongExports(const QString &onlyFormat = {}, qsizetype onlyN = 0)
{
    QTemporaryDir folder;
    for (const qsizetype n : { 100000, 1000000 }) {
        if (onlyN > 0 && n != onlyN)
            continue;
        for (const bool words : { true, false }) {
            TRichTextEdit editor;
            QString text = latinBenchText(n);
            if (!words)
                text.replace(u' ', u'x');
            editor.setPlainText(text);
            styleEveryCharacter(editor);
            for (const TExportFormat format : { TExportFormat::Pdf, TExportFormat::Png }) {
                const QString name = exportFormatExtension(format);
                if (!onlyFormat.isEmpty() && name != onlyFormat)
                    continue;
                QElapsedTimer timer;
                timer.start();
                const QString error = exportDocument(
                    *editor.document(), format, folder.filePath(u"long."_s + name), 800);
                const double ms = double(timer.nsecsElapsed()) / 1e6;
                if (!error.isEmpty())
                    std::fprintf(stderr, "%s\n", qPrintable(error));
                std::printf("export fmt=%s n=%lld words=%s ms=%.1f\n", qPrintable(name),
                    static_cast<long long>(n), words ? "yes" : "no", ms);
                std::fflush(stdout);
            }
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only == u"long"_s) {
        PrintLongExports(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(),
            argc > 3 ? QString::fromLocal8Bit(argv[3]).toLongLong() : 0);
        return 0;
    }
    if (only == u"exports"_s) {
        TRichTextEdit editor;
        editor.setPlainText(benchText(100000));
        styleEveryCharacter(editor);
        PrintExports(
            *editor.document(), 100000, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
        return 0;
    }
    if (only == u"gaps"_s) {
        TRichTextEdit editor;
        editor.setPlainText(benchText(100000));
        styleEveryCharacter(editor);
        PrintExportGaps(editor, 100000);
        return 0;
    }
    for (const qsizetype n : { 1000, 10000, 100000 }) {
        TRichTextEdit editor;
        editor.setPlainText(benchText(n));
        styleEveryCharacter(editor);
        editor.selectAll();
        double best = copyMillis(editor);
        for (int i = 0; i < 2; ++i)
            best = std::min(best, copyMillis(editor));
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        std::printf("copy n=%lld ms=%.1f bytes_rtf=%lld bytes_html=%lld\n",
            static_cast<long long>(n), best,
            static_cast<long long>(copied->data(u"text/rtf"_s).size()),
            static_cast<long long>(copied->html().toUtf8().size()));
        std::fflush(stdout);
        if (n == 100000) {
            PrintExports(*editor.document(), n);
            PrintExportGaps(editor, n);
        }
    }
    PrintLongExports();
    return 0;
}

// zindle-copy-bench: what a copy of a styled text costs. For each size it
// styles a text one character at a time (the three DejaVu faces in turn,
// random sizes from 10 to 40 points, as a run leaves it), selects it all and
// copies it from the window's editor class to the clipboard, which builds
// every form the copy offers. It prints one line per size
//   copy n=<N> ms=<X> bytes_rtf=<B> bytes_html=<H>
// with X the best of three copies' wall time. Then it exports the largest
// text to a file in each format, wrapped at 800 pixels, and prints
//   export fmt=<F> n=<N> ms=<X> bytes=<B>
// with X the wall time of one export, the file written in full.
#include "benchtext.h"
#include "documentexport.h"
#include "richtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <algorithm>
#include <cstdio>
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

void PrintExports(const QTextDocument &document, qsizetype n)
{
    using zindle::TExportFormat;
    QTemporaryDir folder;
    for (const TExportFormat format : { TExportFormat::Pdf, TExportFormat::Png, TExportFormat::Svg,
             TExportFormat::Rtf, TExportFormat::Html }) {
        const QString name = zindle::exportFormatExtension(format);
        const QString path = folder.filePath(u"export."_s + name);
        QElapsedTimer timer;
        timer.start();
        const QString error = zindle::exportDocument(document, format, path, 800);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            continue;
        }
        std::printf("export fmt=%s n=%lld ms=%.1f bytes=%lld\n", qPrintable(name),
            static_cast<long long>(n), ms, static_cast<long long>(QFileInfo(path).size()));
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
        if (n == 100000)
            PrintExports(*editor.document(), n);
    }
    return 0;
}

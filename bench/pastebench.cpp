// zindle-paste-bench: what a paste of up to 10 MB of HTML costs in the real
// window. For each kind of HTML (ordinary copies from a browser or a word
// processor, and hostile ones) it puts about ten million bytes on the real
// clipboard and pastes them into the main window's editor over its whole
// text, three times, and prints one line per paste:
//   paste html=<kind> bytes=<B> chars=<N> runs=<R> read_ms=<X> paste_ms=<Y>
//         max_gap_ms=<G> settled_ms=<S> cut=<yes|no>
// read_ms is the reading of the HTML alone (what the editor's paste calls
// first); paste_ms the editor's whole paste command (clipboard, reading and
// insertion into the editor's document); max_gap_ms the longest time the
// event loop then went without running while the editor laid the text out
// and drew it; settled_ms the time from the paste to the end of that layout.
// paste_ms + max_gap_ms is the longest the window stops answering. cut
// tells whether the text was longer than a paste takes (the message that
// says so is closed at once).
// Then, for a text of N = 100,000 and 1,000,000 characters styled by
// "Update" (every character a format run of its own), the edits that
// replace or remove the whole styled text, each taken with the editor's
// keys as a user takes them, one line each:
//   <edit>_styled n=<N> ms=<X> max_gap_ms=<G>
// replace (a paste of 120,000 characters of plain text over all of it),
// undo (of that paste: the styled text comes back), redo, delete (Delete
// on all of it), undo_delete, type (a letter typed over all of it), cut,
// and undo_cut. ms is the key's own handling; max_gap_ms as above, the
// longest the event loop then went without a turn until the layout ended;
// cpu_ms the processor time the key's handling took, which a machine
// shared with other work inflates less than ms.
// "zindle-paste-bench KIND..." runs only the kinds named ("styled" for the
// edits of a styled text).
#include "benchfonts.h"
#include "benchtext.h"
#include "enabledwatch.h"
#include "fontlistbox.h"
#include "pastedhtml.h"
#include "settingslocation.h"
#include "zindle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontInfo>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

using namespace zindle;

namespace {

constexpr qsizetype kHtmlBytes = 10'000'000;

// The piece repeated to about kHtmlBytes, between a head and a tail.
QString filled(const QString &head, const QString &piece, const QString &tail = {})
{
    const qsizetype room = kHtmlBytes - head.size() - tail.size();
    return head + piece.repeated(std::max<qsizetype>(1, room / piece.size())) + tail;
}

QString words()
{
    return u"Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
           u"incididunt ut labore et dolore magna aliqua. Caf\u00e9 na\u00efve \u00fcber "_s;
}

// What a copy of a styled text looks like: every character in a face and a
// size of its own.
QString characterSpans()
{
    const std::array<const char16_t *, 3> families { u"DejaVu Serif", u"DejaVu Sans Mono",
        u"DejaVu Sans" };
    const QString text = words();
    QString html = u"<html><body><p style=\"margin:0;white-space:pre-wrap\">"_s;
    for (qsizetype i = 0; html.size() < kHtmlBytes - 100; ++i) {
        html += u"<span style=\"font-family:'%1';font-size:%2pt\">%3</span>"_s
                    .arg(QString::fromUtf16(families.at(size_t(i) % families.size())))
                    .arg(10 + (i * 7) % 31)
                    .arg(text.at(i % text.size()));
    }
    return html + u"</p></body></html>"_s;
}

// A style sheet of as many rules as a paste reads, and paragraphs that each
// match many of them under a class list of their own.
QString styleRules()
{
    QString html = u"<style>"_s;
    for (int i = 0; i < 2048; ++i) {
        html += u"p.c%1{font-size:%2pt} .d%1{font-family:'DejaVu Serif'} "_s.arg(i % 8).arg(
            10 + i % 20);
    }
    html += u"</style>"_s;
    for (int i = 0; html.size() < kHtmlBytes - 100; ++i)
        html += u"<p class=\"c1 c2 c3 c4 c5 c6 c7 d1 d2 d3 d4 d5 d6 d7 u%1\">x</p>"_s.arg(i);
    return html;
}

struct THtmlKind
{
    const char *name;
    std::function<QString()> html;
};

std::vector<THtmlKind> htmlKinds()
{
    return {
        { "paragraphs", [] { return filled({}, u"<p>"_s + words() + u"</p>\n"_s); } },
        { "nested_spans",
            [] {
                return filled({},
                    u"<span style=\"font-family:'DejaVu Serif'\"><span style=\"font-size:14pt\">"
                    u"<span style=\"font-family:'DejaVu Sans Mono';font-size:9pt\">ab</span>"
                    u"cd <b>ef</b></span> gh</span> "_s);
            } },
        { "one_run",
            [] {
                return filled(u"<p style=\"font-family:'DejaVu Serif';font-size:12pt\">"_s, words(),
                    u"</p>"_s);
            } },
        { "character_runs", characterSpans },
        { "one_word", [] { return u"<p>"_s + u"x"_s.repeated(kMaxPastedCharacters) + u"</p>"_s; } },
        { "word_after_a_word",
            [] { return u"<p>a "_s + u"x"_s.repeated(kMaxPastedCharacters - 2) + u"</p>"_s; } },
        { "accents_on_one_letter",
            [] { return u"<p>a"_s + u"\u0301"_s.repeated(kMaxPastedCharacters - 1) + u"</p>"_s; } },
        // Characters as long as a paste keeps them.
        { "accents_at_the_bound",
            [] {
                const QString letter = u"a"_s + u"\u0301"_s.repeated(kMaxCharacterCodePoints - 1);
                return u"<p>"_s + letter.repeated(kMaxPastedCharacters / letter.size()) + u"</p>"_s;
            } },
        { "joined_emoji",
            [] {
                return u"<p>"_s + u"\U0001F469\u200D"_s.repeated(kMaxPastedCharacters / 3)
                    + u"</p>"_s;
            } },
        // Family emoji, each seven code points joined by ZWJ: characters as
        // long as a real text has them, well within the bound.
        { "emoji_sequences",
            [] {
                const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D"
                                       u"\U0001F466"_s;
                return u"<p>"_s + family.repeated(kMaxPastedCharacters / family.size()) + u"</p>"_s;
            } },
        { "hangul_jamo",
            [] { return u"<p>"_s + u"\u1100"_s.repeated(kMaxPastedCharacters) + u"</p>"_s; } },
        { "nested_tables",
            [] {
                return filled({},
                    u"<table><tr><td>"_s.repeated(100) + u"x"_s
                        + u"</td></tr></table>"_s.repeated(100));
            } },
        { "huge_spacing",
            [] {
                return filled({},
                    u"<p style=\"margin-left:1000000000px;text-indent:-1000000000px;"
                    u"line-height:100000000%;letter-spacing:1e9px;word-spacing:1e9px\">"
                    u"some words</p>"_s);
            } },
        { "column_spans",
            [] { return filled({}, u"<table><tr><td colspan=1000000>x</td></tr></table>"_s); } },
        { "cells_in_one_row",
            [] { return filled(u"<table><tr>"_s, u"<td>c</td>"_s, u"</tr></table>"_s); } },
        { "deep_spans",
            [] {
                const QString open = u"<span style=\"font-size:12pt\">"_s;
                const QString close = u"</span>"_s;
                const qsizetype depth = kHtmlBytes / (open.size() + close.size());
                return open.repeated(depth) + u"x"_s + close.repeated(depth);
            } },
        { "data_url_picture",
            [] {
                return filled(u"<img src=\"data:image/png;base64,"_s, u"iVBORw0KGgo"_s, u"\">x"_s);
            } },
        { "device_pictures", [] { return filled({}, u"<img src='/dev/zero'>x"_s); } },
        { "missing_pictures", [] { return filled({}, u"<img src='nope.png'>"_s, u"x"_s); } },
        { "style_rules", styleRules },
    };
}

struct TSettled
{
    double maxGapMs = 0;
    double settledMs = 0;
};

// Runs the event loop until the editor's layout has not grown for a while,
// and measures the longest time the loop went without running meanwhile.
TSettled settle(QTextEdit &editor, bool *cut)
{
    constexpr qint64 kQuietNs = 300'000'000;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    qint64 lastChange = 0;
    const QMetaObject::Connection changes = QObject::connect(editor.document()->documentLayout(),
        &QAbstractTextDocumentLayout::documentSizeChanged,
        [&] { lastChange = clock.nsecsElapsed(); });
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
        // The message that the paste was cut is no figure of the paste's.
        if (QWidget *box = QApplication::activeModalWidget()) {
            *cut = true;
            box->close();
        }
        if (now - lastChange > kQuietNs)
            loop.quit();
    });
    timer.start();
    loop.exec();
    QObject::disconnect(changes);
    return { double(longest) / 1e6, double(lastChange) / 1e6 };
}

double millisSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void printPastes(QTextEdit &editor, const THtmlKind &kind)
{
    const QString html = kind.html();
    const double points = QFontInfo(editor.document()->defaultFont()).pointSizeF();
    for (int round = 0; round < 3; ++round) {
        editor.clear();
        bool cut = false;
        settle(editor, &cut);
        auto *data = new QMimeData;
        data->setHtml(html);
        QApplication::clipboard()->setMimeData(data);

        QElapsedTimer timer;
        timer.start();
        const TPastedText pasted = readPastedHtml(html, points);
        const double readMs = millisSince(timer);

        editor.selectAll();
        timer.start();
        editor.paste();
        const double pasteMs = millisSince(timer);
        const TSettled settled = settle(editor, &cut);

        std::printf("paste html=%s bytes=%lld chars=%lld runs=%lld read_ms=%.0f paste_ms=%.0f "
                    "max_gap_ms=%.0f settled_ms=%.0f cut=%s\n",
            kind.name, static_cast<long long>(html.toUtf8().size()),
            static_cast<long long>(editor.document()->characterCount() - 1),
            static_cast<long long>(pasted.runs.size()), readMs, pasteMs, settled.maxGapMs,
            pasteMs + settled.settledMs, cut ? "yes" : "no");
        std::fflush(stdout);
    }
}

// The text styled by a click on "Update", once the run has ended and the
// editor has laid it out.
void styleText(QWidget &window, QTextEdit &editor, const QString &text)
{
    editor.setPlainText(text);
    auto *update = window.findChild<QPushButton *>(u"cmdRedo"_s);
    QEventLoop loop;
    const TEnabledWatch watch(update, &loop);
    QTest::mouseClick(update, Qt::LeftButton);
    if (!update->isEnabled())
        loop.exec();
    bool cut = false;
    settle(editor, &cut);
}

// Takes one edit with the editor's keys and prints its line.
void printEdit(QTextEdit &editor, const char *name, qsizetype n, const std::function<void()> &keys)
{
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    keys();
    const double ms = millisSince(timer);
    const double cpuMs = double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    bool cut = false;
    const TSettled settled = settle(editor, &cut);
    std::printf("%s_styled n=%lld ms=%.0f max_gap_ms=%.0f cpu_ms=%.0f\n", name,
        static_cast<long long>(n), ms, settled.maxGapMs, cpuMs);
    std::fflush(stdout);
}

void printStyledEdits(QWidget &window, QTextEdit &editor)
{
    selectBenchFonts(window);
    editor.setFocus();
    const auto key = [&editor](QKeySequence::StandardKey standard) {
        return [&editor, standard] { QTest::keySequence(&editor, QKeySequence(standard)); };
    };
    const auto selectAll = [&editor] { QTest::keySequence(&editor, QKeySequence::SelectAll); };
    for (const qsizetype n : { 100'000, 1'000'000 }) {
        styleText(window, editor, benchText(n));
        const QString styled = editor.toPlainText();
        QApplication::clipboard()->setText(latinBenchText(120'000));
        selectAll();
        printEdit(editor, "replace", n, key(QKeySequence::Paste));
        printEdit(editor, "undo", n, key(QKeySequence::Undo));
        if (editor.toPlainText() != styled)
            std::printf("undo: the styled text did not come back\n");
        printEdit(editor, "redo", n, key(QKeySequence::Redo));
        QTest::keySequence(&editor, QKeySequence::Undo);
        selectAll();
        printEdit(editor, "delete", n, [&editor] { QTest::keyClick(&editor, Qt::Key_Delete); });
        printEdit(editor, "undo_delete", n, key(QKeySequence::Undo));
        selectAll();
        printEdit(editor, "type", n, [&editor] { QTest::keyClick(&editor, Qt::Key_X); });
        QTest::keySequence(&editor, QKeySequence::Undo);
        selectAll();
        printEdit(editor, "cut", n, key(QKeySequence::Cut));
        printEdit(editor, "undo_cut", n, key(QKeySequence::Undo));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList only;
    for (int i = 1; i < argc; ++i)
        only.append(QString::fromLocal8Bit(argv[i]));
    // The window reads and writes its settings in a folder of its own, so the
    // figures never touch a real settings file.
    QTemporaryDir settingsFolder;
    overrideSettingsFolder(settingsFolder.path());
    TfrmZindle window;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("window: not shown\n");
        return 1;
    }
    auto *editor = window.findChild<QTextEdit *>(u"rteText"_s);
    // Nothing that a pasted name could point to lies in the working folder.
    QTemporaryDir workingFolder;
    QDir::setCurrent(workingFolder.path());
    for (const THtmlKind &kind : htmlKinds()) {
        if (only.isEmpty() || only.contains(QString::fromLatin1(kind.name)))
            printPastes(*editor, kind);
    }
    if (only.isEmpty() || only.contains(u"styled"_s))
        printStyledEdits(window, *editor);
    return 0;
}

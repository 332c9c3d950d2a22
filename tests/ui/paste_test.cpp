// What a paste or a drop brings into the real editor of the real window:
// hostile HTML through the real clipboard, each payload within a deadline,
// reaching for no file; and files dropped from a file manager.
#include "mainwindowfixture.h"
#include "messageboxes.h"
#include "pastedtext.h"
#include "rownames.h"
#include "textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <ostream>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// A paste of any payload below ends well within this; the figures printed
// show how long each took.
constexpr std::chrono::milliseconds kPasteDeadline { 10'000 };

// Tells whether any file directly inside a folder was opened, through
// inotify: the files are never read to find out.
class TOpenWatch final
{
public:
    explicit TOpenWatch(const QString &folder)
        : FFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (FFd < 0
            || ::inotify_add_watch(FFd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS)
                < 0)
            ADD_FAILURE() << "no inotify watch on " << folder.toStdString();
    }
    ~TOpenWatch()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TOpenWatch(const TOpenWatch &) = delete;
    TOpenWatch &operator=(const TOpenWatch &) = delete;

    // The names opened since the watch began (the folder itself not counted).
    QStringList opened() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(FFd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0)
                    names.append(QString::fromLocal8Bit(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int FFd;
};

// A named pipe whose every opening is noticed: a thread waits to open its
// writing end, which succeeds only once a reader opens the other, and closes
// it at once, so that the reader reads an empty pipe instead of waiting for
// good; it waits again for the next reader until the watch ends.
class TPipeWatch final
{
public:
    explicit TPipeWatch(QString path)
        : FPath(std::move(path))
    {
        if (::mkfifo(QFile::encodeName(FPath).constData(), 0600) != 0)
            ADD_FAILURE() << "mkfifo " << FPath.toStdString();
        FThread = std::thread([this] {
            while (!FClosing) {
                const int fd = ::open(QFile::encodeName(FPath).constData(), O_WRONLY | O_CLOEXEC);
                if (!FClosing)
                    FOpened = true;
                if (fd < 0)
                    return;
                ::close(fd);
            }
        });
    }
    ~TPipeWatch()
    {
        FClosing = true;
        // Our own reader lets the waiting thread go.
        const int fd = ::open(QFile::encodeName(FPath).constData(), O_RDONLY | O_NONBLOCK);
        FThread.join();
        if (fd >= 0)
            ::close(fd);
    }
    TPipeWatch(const TPipeWatch &) = delete;
    TPipeWatch &operator=(const TPipeWatch &) = delete;

    const QString &path() const { return FPath; }
    bool opened() const { return FOpened; }

private:
    QString FPath;
    std::atomic<bool> FClosing { false };
    std::atomic<bool> FOpened { false };
    std::thread FThread;
};

// A PNG chunk: length, type, data and the CRC of type and data.
QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray chunk;
    const auto appendNumber = [&chunk](quint32 n) {
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((n >> shift) & 0xFF));
    };
    appendNumber(quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    chunk.append(typed);
    appendNumber(quint32(
        ::crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
    return chunk;
}

// A black 20000 x 20000 picture: 50 KB of PNG that decodes to 400 million
// pixels.
QByteArray hugePng()
{
    constexpr quint32 kSide = 20000;
    QByteArray header;
    for (const quint32 n : { kSide, kSide })
        for (int shift = 24; shift >= 0; shift -= 8)
            header.append(char((n >> shift) & 0xFF));
    header.append("\x01\x00\x00\x00\x00", 5); // 1 bit grey, no interlace
    // Every row is its filter byte (0, none) and black pixels: all zeros.
    const QByteArray rows(qsizetype(kSide) * (1 + kSide / 8), '\0');
    QByteArray packed(qsizetype(compressBound(uLong(rows.size()))), Qt::Uninitialized);
    uLongf packedSize = uLongf(packed.size());
    if (::compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef *>(rows.constData()), uLong(rows.size()), 9)
        != Z_OK)
        ADD_FAILURE() << "compress2";
    packed.truncate(qsizetype(packedSize));
    return QByteArray("\x89PNG\r\n\x1a\n") + pngChunk("IHDR", header) + pngChunk("IDAT", packed)
        + pngChunk("IEND", {});
}

QByteArray pngOfOnePixel()
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, "PNG");
    return buffer.data();
}

// Where the payloads point: a watched folder (also the working folder during
// the paste) holding a picture and a style sheet, and a watched pipe.
struct TTargets
{
    QString folder;
    QString picture; // nope.png in the folder, a small real picture
    QString sheet;
    QString pipe;
};

struct PastePayloadRow
{
    const char *name;
    std::function<QString(const TTargets &)> html;
    // Text that must arrive.
    QString marker;
    // What the message after the paste tells of what was left out (the
    // bound it names); empty where nothing was.
    QString told {};
};

class PastePayloadTest : public MainWindowFixture,
                         public testing::WithParamInterface<PastePayloadRow>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startWindow();
        editor = control<QTextEdit>("rteText");
        ASSERT_TRUE(scratch.isValid());
        ASSERT_TRUE(QDir(scratch.path()).mkdir(u"watched"_s));
        ASSERT_TRUE(QDir(scratch.path()).mkdir(u"pipe"_s));
        targets.folder = scratch.filePath(u"watched"_s);
        targets.picture = targets.folder + u"/nope.png"_s;
        targets.sheet = targets.folder + u"/sheet.css"_s;
        targets.pipe = scratch.filePath(u"pipe/f"_s);
        writeFile(targets.picture, pngOfOnePixel());
        writeFile(targets.sheet, "span { font-size: 40pt }");
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir scratch;
    TTargets targets;
    QTextEdit *editor = nullptr;
};

TEST_P(PastePayloadTest, EndsInTimeWithItsTextAndOpensNoFile)
{
    const QString html = GetParam().html(targets);
    auto *data = new QMimeData;
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
    TMessageBoxes boxes;
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(targets.folder));
    const auto restoreFolder = qScopeGuard([&] { QDir::setCurrent(workingFolder); });

    TOpenWatch files(targets.folder);
    QElapsedTimer clock;
    bool pipeOpened = false;
    {
        TPipeWatch pipe(targets.pipe);
        clock.start();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return editor->document()->toRawText().contains(GetParam().marker); },
            int(kPasteDeadline.count() - clock.elapsed())));
        pipeOpened = pipe.opened();
    }
    const qint64 elapsed = clock.elapsed();
    std::cout << "paste " << GetParam().name << " html_bytes=" << html.toUtf8().size()
              << " ms=" << elapsed << '\n';

    EXPECT_LE(elapsed, kPasteDeadline.count());
    EXPECT_EQ(files.opened(), QStringList());
    EXPECT_FALSE(pipeOpened);
    EXPECT_FALSE(editor->document()->toRawText().contains(QChar::ObjectReplacementCharacter));
    if (!GetParam().told.isEmpty()) {
        ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.anyShown(); }));
        EXPECT_TRUE(boxes.first().text.contains(GetParam().told))
            << boxes.first().text.toStdString();
        // What was left out is told as a notice: the rest went in as asked.
        EXPECT_EQ(boxes.first().icon, QMessageBox::Information);
    } else {
        // The report of a cut would be shown from the event loop.
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), std::vector<QString>());
    }
}

QString nested(const QString &open, const QString &inner, const QString &close, int times)
{
    return open.repeated(times) + inner + close.repeated(times);
}

// Words in a face and size each, up to ten million bytes of HTML.
QString tenMegabytesOfStyledWords()
{
    const QString span
        = u"<span style=\"font-family:'DejaVu Serif';font-size:12pt\">word </span>"
          u"<span style=\"font-family:'DejaVu Sans Mono';font-size:9pt\">mono </span>"_s;
    return span.repeated(10'000'000 / span.size()) + u"<b>Marker</b>"_s;
}

INSTANTIATE_TEST_SUITE_P(Payloads, PastePayloadTest,
    testing::Values(PastePayloadRow { "HundredNestedTables",
                        [](const TTargets &) {
                            return nested(
                                u"<table><tr><td>"_s, u"Marker"_s, u"</td></tr></table>"_s, 100);
                        },
                        u"Marker"_s },
        PastePayloadRow { "HugeMarginsAndSpacing",
            [](const TTargets &) {
                return u"<p style=\"margin-left:1000000000px;text-indent:-1000000000px;"
                       u"line-height:100000000%;letter-spacing:1e9px;word-spacing:1e9px\">"
                       u"Marker words</p>"_s;
            },
            u"Marker words"_s },
        PastePayloadRow { "MillionColumnSpan",
            [](const TTargets &) {
                return u"<table><tr><td colspan=1000000>Marker</td></tr></table>"_s;
            },
            u"Marker"_s },
        PastePayloadRow { "TwentyThousandCellsInOneRow",
            [](const TTargets &) {
                return u"<table><tr>"_s + u"<td>c</td>"_s.repeated(20'000)
                    + u"<td>Marker</td></tr></table>"_s;
            },
            u"c\tMarker"_s },
        PastePayloadRow { "HundredThousandNestedSpans",
            [](const TTargets &) {
                return nested(
                    u"<span style=\"font-size:12pt\">"_s, u"Marker"_s, u"</span>"_s, 100'000);
            },
            u"Marker"_s },
        PastePayloadRow { "HugePictureAsDataUrl",
            [](const TTargets &) {
                return u"<img src=\"data:image/png;base64,"_s
                    + QString::fromLatin1(hugePng().toBase64()) + u"\">Marker"_s;
            },
            u"Marker"_s },
        PastePayloadRow { "PictureFromADevice",
            [](const TTargets &) { return u"<img src='/dev/zero'>Marker"_s; }, u"Marker"_s },
        PastePayloadRow { "PictureFromANamedPipe",
            [](const TTargets &t) { return u"<img src='%1'>Marker"_s.arg(t.pipe); }, u"Marker"_s },
        PastePayloadRow { "TwoThousandRelativePictures",
            [](const TTargets &) {
                return u"<img src='nope.png'>"_s.repeated(2'000) + u"Marker"_s;
            },
            u"Marker"_s },
        PastePayloadRow { "LinkedStyleSheet",
            [](const TTargets &t) {
                return u"<link rel=stylesheet href=%1><span>Marker</span>"_s.arg(t.sheet);
            },
            u"Marker"_s },
        PastePayloadRow { "TenMegabytesOfStyledWords",
            [](const TTargets &) { return tenMegabytesOfStyledWords(); }, u"mono Marker"_s },
        // One word as long as a paste takes, which the editor breaks into
        // lines wherever they fill.
        PastePayloadRow { "MillionCharacterWord",
            [](const TTargets &) {
                return u"<p>"_s + u"x"_s.repeated(kMaxPastedCharacters - 6) + u"Marker</p>"_s;
            },
            u"xMarker"_s },
        // The same word after another one: wrapped at word boundaries, its
        // layout would take time growing with the square of its length.
        PastePayloadRow { "MillionCharacterWordAfterAWord",
            [](const TTargets &) {
                return u"<p>a "_s + u"x"_s.repeated(kMaxPastedCharacters - 8) + u"Marker</p>"_s;
            },
            u"xMarker"_s },
        PastePayloadRow { "TenMegabytesOfWords",
            [](const TTargets &) { return u"<p>Marker "_s + u"word "_s.repeated(2'000'000); },
            u"Marker word"_s, u"%L1 characters"_s.arg(kMaxPastedCharacters) },
        // Shaping takes time growing with the square of a character's
        // length.
        PastePayloadRow { "MillionAccentsOnOneLetter",
            [](const TTargets &) {
                return u"<p>a"_s + u"\u0301"_s.repeated(kMaxPastedCharacters - 10)
                    + u"Marker</p>"_s;
            },
            u"a"_s + u"\u0301"_s.repeated(kMaxCharacterCodePoints - 1) + u"Marker"_s,
            u"more than %L1 parts"_s.arg(kMaxCharacterCodePoints) },
        PastePayloadRow { "MillionJoinedEmoji",
            [](const TTargets &) {
                return u"<p>"_s + u"\U0001F469\u200D"_s.repeated((kMaxPastedCharacters - 10) / 3)
                    + u"Marker</p>"_s;
            },
            u"\u200DMarker"_s, u"more than %L1 parts"_s.arg(kMaxCharacterCodePoints) }),
    zindle::test::kRowName);

// ------------------------------------------------------------ long pastes

struct LongPasteRow
{
    const char *name;
    std::function<void(QMimeData &)> put;
    // Whether the text is laid out after the paste, a few paragraphs at a
    // time; one paragraph is laid out whole, at once.
    bool laidOutInSteps = true;
};

// Many paragraphs: laying each out costs little, laying out all of them as
// much as reading and inserting them.
QString manyLines()
{
    return u"line\n"_s.repeated(60'000) + u"end"_s;
}

class LongPasteTest : public MainWindowFixture, public testing::WithParamInterface<LongPasteRow>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startWindow();
        editor = control<QTextEdit>("rteText");
        pageSize = editor->document()->pageSize();
        ASSERT_GT(pageSize.width(), 0);
    }

    // Pastes over the editor's text, with the editor's keys.
    void paste()
    {
        auto *data = new QMimeData;
        GetParam().put(*data);
        QApplication::clipboard()->setMimeData(data);
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(editor->document()->toRawText().endsWith(u"end"_s));
    }

    bool lastParagraphLaidOut() const
    {
        return editor->document()->lastBlock().layout()->lineCount() > 0;
    }

    QTextEdit *editor = nullptr;
    QSizeF pageSize;
};

TEST_P(LongPasteTest, EndsWithTheCaretInViewOnceLaidOut)
{
    paste();
    // The paste is over, and the window answers, before its layout is.
    EXPECT_NE(lastParagraphLaidOut(), GetParam().laidOutInSteps);

    QScrollBar *bar = editor->verticalScrollBar();
    ASSERT_TRUE(runEventsUntil(
        [&] {
            return lastParagraphLaidOut() && bar->value() > 0
                && editor->viewport()->rect().contains(editor->cursorRect());
        },
        30'000));
    EXPECT_EQ(editor->textCursor().position(), editor->document()->characterCount() - 1);
    EXPECT_EQ(editor->document()->pageSize(), pageSize);
}

TEST_P(LongPasteTest, LeavesTheViewWhereTheUserScrolledWhileItWasLaidOut)
{
    paste();
    QScrollBar *bar = editor->verticalScrollBar();
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    ASSERT_TRUE(runEventsUntil([this] { return lastParagraphLaidOut(); }, 30'000));
    // The layout reports its last size from the event loop; the scroll bar
    // takes that size in the same report that could bring the caret back.
    ASSERT_TRUE(QTest::qWaitFor([this, bar] {
        const int height = editor->document()->documentLayout()->documentSize().toSize().height();
        return bar->maximum() == height - editor->viewport()->height();
    }));
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, LongPasteTest,
    testing::Values(LongPasteRow { "Html",
                        [](QMimeData &data) {
                            data.setHtml(
                                u"<p>"_s + manyLines().replace(u'\n', u"</p><p>"_s) + u"</p>"_s);
                        } },
        LongPasteRow { "PlainText", [](QMimeData &data) { data.setText(manyLines()); } },
        LongPasteRow { "OneParagraph",
            [](QMimeData &data) { data.setText(u"word "_s.repeated(20'000) + u"end"_s); }, false }),
    zindle::test::kRowName);

// An undo or redo from the keys that puts a long text back is laid out from
// the event loop afterwards, as a long paste is.
class LongStepTest;

struct LongStepRow
{
    const char *name;
    // Leaves the editor one key away from putting manyLines() back: the
    // editor holds "start ", the long text was inserted after it and is gone.
    std::function<void(LongStepTest &, QTextEdit &)> prepare;
    QKeySequence::StandardKey key;
};

class LongStepTest : public MainWindowFixture, public testing::WithParamInterface<LongStepRow>
{
public:
    void pasteManyLinesAfterStart(QTextEdit &editor)
    {
        // Over the text the window starts with.
        QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&editor, u"start "_s);
        auto *data = new QMimeData;
        data->setText(manyLines());
        QApplication::clipboard()->setMimeData(data);
        QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(runEventsUntil(
            [&] { return editor.document()->lastBlock().layout()->lineCount() > 0; }, 30'000));
    }
};

TEST_P(LongStepTest, IsLaidOutAfterTheStepWithTheCaretInView)
{
    startWindow();
    auto *editor = control<QTextEdit>("rteText");
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
    GetParam().prepare(*this, *editor);
    ASSERT_EQ(editor->toPlainText(), u"start "_s);
    const QSizeF pageSize = editor->document()->pageSize();

    QTest::keySequence(editor, QKeySequence(GetParam().key));
    // The whole text back; compared by its size and ends, which print short.
    const QString text = editor->toPlainText();
    ASSERT_EQ(text.size(), 6 + manyLines().size());
    ASSERT_TRUE(text.startsWith(u"start line\n"_s) && text.endsWith(u"line\nend"_s))
        << text.left(20).toStdString() << "..." << text.right(20).toStdString();
    const auto lastParagraphLaidOut
        = [editor] { return editor->document()->lastBlock().layout()->lineCount() > 0; };
    // The step is over, and the window answers, before its layout is.
    EXPECT_FALSE(lastParagraphLaidOut());
    EXPECT_TRUE(runEventsUntil(
        [&] {
            return lastParagraphLaidOut()
                && editor->viewport()->rect().contains(editor->cursorRect());
        },
        30'000));
    EXPECT_EQ(editor->document()->pageSize(), pageSize);
}

INSTANTIATE_TEST_SUITE_P(Steps, LongStepTest,
    testing::Values(LongStepRow { "RedoOfAPaste",
                        [](LongStepTest &test, QTextEdit &editor) {
                            test.pasteManyLinesAfterStart(editor);
                            QTest::keySequence(&editor, QKeySequence(QKeySequence::Undo));
                        },
                        QKeySequence::Redo },
        LongStepRow { "UndoOfADeletion",
            [](LongStepTest &test, QTextEdit &editor) {
                test.pasteManyLinesAfterStart(editor);
                QTextCursor cursor = editor.textCursor();
                cursor.setPosition(6);
                cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
                editor.setTextCursor(cursor);
                QTest::keyClick(&editor, Qt::Key_Delete);
            },
            QKeySequence::Undo }),
    zindle::test::kRowName);

// An edit that replaces or removes a long styled text, and its undo and
// redo. Qt takes such a text out a fragment at a time, one per styled
// character; made over the paragraph's laid-out lines, every fragment walked
// all of them, and a million characters held the window for minutes
// (zindle-paste-bench shows the times). The text is long enough to be taken
// that way and short enough to be styled and compared character by
// character.
struct StyledEditRow
{
    const char *name;
    // Makes the edit over the whole text, selected, with the editor's keys.
    std::function<void(QTextEdit &)> edit;
    // The editor's text after it.
    QString after;
};

// One character's text, faces and size as the editor holds them.
struct TStyledCharacter
{
    QChar character;
    QStringList families;
    double points = 0;

    friend bool operator==(const TStyledCharacter &, const TStyledCharacter &) = default;
};

std::vector<TStyledCharacter> styledCharacters(const QTextDocument &document)
{
    std::vector<TStyledCharacter> characters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const QChar c : fragment.text())
                characters.push_back(
                    { c, format.fontFamilies().toStringList(), format.fontPointSize() });
        }
    }
    return characters;
}

class StyledEditTest : public MainWindowFixture, public testing::WithParamInterface<StyledEditRow>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startWindow();
        editor = control<QTextEdit>("rteText");
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
        styleText();
    }

    // Words of 12,000 characters in one paragraph, every character in a face
    // and a size of its own, as an Update leaves them.
    void styleText()
    {
        const QStringList families { u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s, u"DejaVu Sans"_s };
        const QString words = u"Lorem ipsum dolor sit amet caf\u00e9 "_s;
        editor->clear();
        QTextCursor cursor(editor->document());
        cursor.beginEditBlock();
        for (int i = 0; i < 12'000; ++i) {
            QTextCharFormat format;
            format.setFontFamilies({ families.at(i % families.size()) });
            format.setFontPointSize(8 + (i * 7) % 23);
            cursor.insertText(words.at(i % words.size()), format);
        }
        cursor.endEditBlock();
        ASSERT_TRUE(runEventsUntil([this] { return laidOut(); }, 30'000));
    }

    bool laidOut() const { return editor->document()->lastBlock().layout()->lineCount() > 0; }

    QTextEdit *editor = nullptr;
};

TEST_P(StyledEditTest, WalksNoLaidOutLinesAndUndoesToEveryCharactersFaceAndSize)
{
    const std::vector<TStyledCharacter> styled = styledCharacters(*editor->document());
    const QSizeF pageSize = editor->document()->pageSize();
    // Lines that the paragraph still has while the text is taken out.
    int linesDuringRemoval = 0;
    const QMetaObject::Connection watch = QObject::connect(editor->document(),
        &QTextDocument::contentsChange, editor, [&](int position, int removed, int) {
            if (removed > 0)
                linesDuringRemoval += editor->document()->findBlock(position).layout()->lineCount();
        });
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    GetParam().edit(*editor);
    QObject::disconnect(watch);
    EXPECT_EQ(linesDuringRemoval, 0);
    ASSERT_EQ(editor->toPlainText(), GetParam().after);
    const std::vector<TStyledCharacter> edited = styledCharacters(*editor->document());

    QTest::keySequence(editor, QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(styledCharacters(*editor->document()) == styled)
        << "undo gave back " << editor->toPlainText().size() << " characters of " << styled.size();
    QTest::keySequence(editor, QKeySequence(QKeySequence::Redo));
    EXPECT_TRUE(styledCharacters(*editor->document()) == edited);
    EXPECT_EQ(editor->toPlainText(), GetParam().after);
    EXPECT_TRUE(runEventsUntil([this] { return laidOut(); }, 30'000));
    EXPECT_EQ(editor->document()->pageSize(), pageSize);
}

INSTANTIATE_TEST_SUITE_P(Edits, StyledEditTest,
    testing::Values(StyledEditRow { "PasteOver",
                        [](QTextEdit &editor) {
                            QApplication::clipboard()->setText(u"pasted words"_s);
                            QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
                        },
                        u"pasted words"_s },
        StyledEditRow {
            "TypeOver", [](QTextEdit &editor) { QTest::keyClicks(&editor, u"x"_s); }, u"x"_s },
        StyledEditRow { "InputMethodText",
            [](QTextEdit &editor) {
                QInputMethodEvent committed;
                committed.setCommitString(u"y"_s);
                QApplication::sendEvent(&editor, &committed);
            },
            u"y"_s },
        StyledEditRow { "Delete",
            [](QTextEdit &editor) { QTest::keyClick(&editor, Qt::Key_Delete); }, QString() },
        StyledEditRow { "Backspace",
            [](QTextEdit &editor) { QTest::keyClick(&editor, Qt::Key_Backspace); }, QString() },
        StyledEditRow { "Cut",
            [](QTextEdit &editor) {
                QTest::keySequence(&editor, QKeySequence(QKeySequence::Cut));
                EXPECT_EQ(QApplication::clipboard()->text().size(), 12'000);
            },
            QString() }),
    zindle::test::kRowName);

// A pasted picture leaves no object mark behind: not in the editor, and not
// in any of the forms a copy of the text offers.
class PastedPictureTest : public MainWindowFixture
{
};

TEST_F(PastedPictureTest, LeavesNothingInTheEditorOrTheCopy)
{
    startWindow();
    auto *editor = control<QTextEdit>("rteText");
    auto *data = new QMimeData;
    data->setHtml(u"<p>a<img src=\"data:image/png;base64,%1\">b</p>"_s.arg(
        QString::fromLatin1(pngOfOnePixel().toBase64())));
    QApplication::clipboard()->setMimeData(data);
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(editor->document()->toRawText(), u"ab"_s);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), u"ab"_s);
    EXPECT_FALSE(copied->html().contains(QChar::ObjectReplacementCharacter));
    EXPECT_FALSE(copied->data(u"text/rtf"_s).contains("\\u-4"));
}

// ------------------------------------------------------------------ drops

struct DropRow
{
    const char *name;
    // The drag's data, given a folder to make files in.
    std::function<QMimeData *(const QString &folder)> data;
    bool accepted = true;
    // The editor's text after the drop at position 4 of "Put your text in here!".
    QString text;
    // How the message ends, after the file's quoted name; empty when none.
    QString refusal;
    QString refusedFile; // the file the message names
};

QString makeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

// What a file manager offers for dragged files: their URLs, and the URLs as
// text as well.
QMimeData *draggedFiles(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    QStringList lines;
    for (const QUrl &url : urls)
        lines.append(url.toString());
    data->setText(lines.join(u'\n'));
    return data;
}

class DropTest : public MainWindowFixture, public testing::WithParamInterface<DropRow>
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startWindow();
        editor = control<QTextEdit>("rteText");
        ASSERT_TRUE(folder.isValid());
    }

    QTemporaryDir folder;
    QTextEdit *editor = nullptr;
};

TEST_P(DropTest, InsertsAFilesTextAtTheDropPointOrSaysWhyNot)
{
    TMessageBoxes boxes;
    std::unique_ptr<QMimeData> data(GetParam().data(folder.path()));
    QTextCursor at(editor->document());
    at.setPosition(4);
    const QPoint point = editor->cursorRect(at).center();
    QWidget *viewport = editor->viewport();

    QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(move.isAccepted(), GetParam().accepted);
    QDropEvent drop(QPointF(point), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);

    EXPECT_EQ(editor->toPlainText(), GetParam().text);
    if (GetParam().refusal.isEmpty()) {
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.texts(), std::vector<QString>());
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.anyShown(); }));
    const QString file = QDir::toNativeSeparators(folder.filePath(GetParam().refusedFile));
    EXPECT_EQ(boxes.first().text, u"\"%1\" %2."_s.arg(file, GetParam().refusal));
}

const QString kEditorText = u"Put your text in here!"_s;

INSTANTIATE_TEST_SUITE_P(Drops, DropTest,
    testing::Values(DropRow { "TextFile",
                        [](const QString &folder) {
                            return draggedFiles({ makeFile(
                                folder + u"/poem.txt"_s, "R\xc3\xb6ses are red,\nviolets ") });
                        },
                        true, u"Put R\u00f6ses are red,\nviolets your text in here!"_s, {}, {} },
        DropRow { "Picture",
            [](const QString &folder) {
                return draggedFiles({ makeFile(
                    folder + u"/photo.png"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)) });
            },
            true, kEditorText, u"is not a text file"_s, u"photo.png"_s },
        DropRow { "LargeFile",
            [](const QString &folder) {
                return draggedFiles(
                    { makeFile(folder + u"/large.txt"_s, QByteArray(kMaxTextFileBytes + 1, 'a')) });
            },
            true, kEditorText, u"is larger than 4 MiB"_s, u"large.txt"_s },
        DropRow { "NamedPipe",
            [](const QString &folder) {
                const QString path = folder + u"/pipe"_s;
                if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
                    ADD_FAILURE() << "mkfifo";
                return draggedFiles({ path });
            },
            true, kEditorText, u"is not a text file"_s, u"pipe"_s },
        DropRow { "TwoFiles",
            [](const QString &folder) {
                return draggedFiles(
                    { makeFile(folder + u"/a.txt"_s, "a"), makeFile(folder + u"/b.txt"_s, "b") });
            },
            false, kEditorText, {}, {} },
        // A link dragged from a browser is no file: its text goes in as before.
        DropRow { "WebLink",
            [](const QString &) {
                auto *data = new QMimeData;
                data->setUrls({ QUrl(u"https://example.org/"_s) });
                data->setText(u"https://example.org/"_s);
                return data;
            },
            true, u"Put https://example.org/your text in here!"_s, {}, {} }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

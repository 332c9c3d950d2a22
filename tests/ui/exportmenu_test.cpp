// The editor menu's picture and file commands through the real window:
// "Copy as Image" on the real clipboard, "Export..." through the real save
// dialog, answered as a user would.
#include "clipboardforms.h"
#include "documentpng.h"
#include "exportthread.h"
#include "mainwindowfixture.h"
#include "messageboxes.h"
#include "rownames.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// Answers the next save dialog from within its own event loop: picks the
// filter, types the name and accepts, or cancels when the name is empty.
class TSaveDialogAnswer final : public QObject
{
public:
    TSaveDialogAnswer(QString filter, QString path)
        : FFilter(std::move(filter))
        , FPath(std::move(path))
    {
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] { answer(); });
        FTimer.start(5);
    }
    bool answered() const { return FAnswered; }
    QStringList filtersOffered() const { return FFilters; }
    QString title() const { return FTitle; }

private:
    void answer()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        FTimer.stop();
        FAnswered = true;
        FFilters = dialog->nameFilters();
        FTitle = dialog->windowTitle();
        if (FPath.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectNameFilter(FFilter);
        dialog->selectFile(FPath);
        // QFileDialog::accept() checks the name as the dialog's own button does.
        static_cast<QDialog *>(dialog)->accept();
    }

    QTimer FTimer;
    QString FFilter;
    QString FPath;
    bool FAnswered = false;
    QStringList FFilters;
    QString FTitle;
};

class ExportMenuTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        startWindow();
        editor = control<QTextEdit>("rteText");
        menu = control<QMenu>("pmuPopup");
        copyImage = control<QAction>("mnuCopyImage");
        exportFile = control<QAction>("mnuExport");
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([this] { return editor->hasFocus(); }));
    }

    void TearDown() override
    {
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        MainWindowFixture::TearDown();
    }

    void select(int from, int to)
    {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
    }

    void openMenu()
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
            editor->viewport()->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(editor->viewport(), &event);
        ASSERT_TRUE(QTest::qWaitFor([this] { return menu->isVisible(); }));
    }

    // Whether picture or file work is under way: its thread is the
    // window's until it has ended.
    bool exportRunning() const { return !window->findChildren<TExportThread *>().isEmpty(); }

    // Waits until the picture or file work started last has ended and the
    // window has taken its outcome.
    void waitForExport()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !exportRunning(); }, 120000));
        QApplication::processEvents();
    }

    // Ctrl+S in the editor with the dialog answered; returns once the
    // export has ended.
    void exportWith(TSaveDialogAnswer &answer)
    {
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(answer.answered());
        waitForExport();
    }

    // Ctrl+Shift+C in the editor; returns once the picture is on the
    // clipboard, or has been refused.
    void copyAsImage()
    {
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        waitForExport();
    }

    QTextEdit *editor = nullptr;
    QMenu *menu = nullptr;
    QAction *copyImage = nullptr;
    QAction *exportFile = nullptr;
    QTemporaryDir folder;
};

TEST_F(ExportMenuTest, MenuHasTheCommandsAfterCopyWithTheirKeys)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    EXPECT_EQ(texts,
        (QStringList {
            u"Select All"_s, u"Copy"_s, u"Copy as Image"_s, u"Export..."_s, u"Paste"_s }));
    EXPECT_EQ(copyImage->shortcut(), QKeySequence(u"Ctrl+Shift+C"_s));
    EXPECT_EQ(exportFile->shortcut(), QKeySequence(u"Ctrl+S"_s));
}

TEST_F(ExportMenuTest, CopyAsImageIsEnabledWhenCopyIs)
{
    select(3, 3);
    openMenu();
    EXPECT_FALSE(copyImage->isEnabled());
    EXPECT_TRUE(exportFile->isEnabled());
    menu->close();

    select(0, 3);
    openMenu();
    EXPECT_TRUE(copyImage->isEnabled());
    EXPECT_EQ(copyImage->isEnabled(), control<QAction>("mnuCopy")->isEnabled());
}

TEST_F(ExportMenuTest, CtrlShiftCPutsOnlyAPngOfTheSelectionAtTwiceTheDensity)
{
    QApplication::clipboard()->setText(u"before"_s);
    select(0, 3);
    copyAsImage();

    const QMimeData *copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->formats(), QStringList { u"image/png"_s });
    QImage image;
    ASSERT_TRUE(image.loadFromData(copied->data(u"image/png"_s), "PNG"));
    EXPECT_EQ(image.width(), editor->viewport()->width() * 2);
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32).pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(ExportMenuTest, CopyAsImageWrapsAsTheEditorDoes)
{
    editor->setPlainText(u"words that wrap at the width of the editor "_s.repeated(12));
    editor->selectAll();
    copyAsImage();

    QImage image;
    ASSERT_TRUE(
        image.loadFromData(QApplication::clipboard()->mimeData()->data(u"image/png"_s), "PNG"));
    // As many lines as the editor shows: the same height, at twice the density.
    EXPECT_EQ(image.height(), int(std::ceil(editor->document()->size().height() * 2)));
}

TEST_F(ExportMenuTest, CtrlShiftCWithoutASelectionLeavesTheClipboardAsItWas)
{
    QApplication::clipboard()->setText(u"before"_s);
    select(2, 2);
    copyAsImage();
    EXPECT_EQ(QApplication::clipboard()->text(), u"before"_s);
}

struct ChoiceRow
{
    const char *name;
    QString filter;
    QString fileName;
    // The file written: the name typed, with the filter's extension when it
    // has none of a format.
    QString writtenName;
    // What the file must start with.
    QByteArray head;
};

class ExportChoiceTest : public ExportMenuTest, public testing::WithParamInterface<ChoiceRow>
{
};

TEST_P(ExportChoiceTest, CtrlSWritesTheWholeTextInTheChosenFormat)
{
    select(0, 3);
    const QString path = folder.filePath(GetParam().fileName);
    TSaveDialogAnswer answer(GetParam().filter, path);
    exportWith(answer);
    EXPECT_EQ(answer.title(), u"Export"_s);
    EXPECT_EQ(answer.filtersOffered(),
        (QStringList { u"PDF (*.pdf)"_s, u"PNG (*.png)"_s, u"SVG (*.svg)"_s, u"RTF (*.rtf)"_s,
            u"HTML (*.html *.htm)"_s }));

    if (GetParam().writtenName != GetParam().fileName) {
        EXPECT_FALSE(QFileInfo::exists(path)) << "a file at the name as typed";
    }
    QFile file(folder.filePath(GetParam().writtenName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_TRUE(file.readAll().startsWith(GetParam().head));
    EXPECT_EQ(editor->toPlainText(), u"Put your text in here!"_s);
}

INSTANTIATE_TEST_SUITE_P(Choices, ExportChoiceTest,
    testing::Values(ChoiceRow { "PdfByFilter", u"PDF (*.pdf)"_s, u"text"_s, u"text.pdf"_s, "%PDF" },
        ChoiceRow { "PngByFilter", u"PNG (*.png)"_s, u"text"_s, u"text.png"_s, "\x89PNG" },
        ChoiceRow { "SvgByFilter", u"SVG (*.svg)"_s, u"text"_s, u"text.svg"_s, "<?xml" },
        ChoiceRow { "RtfByFilter", u"RTF (*.rtf)"_s, u"text"_s, u"text.rtf"_s, "{\\rtf1" },
        ChoiceRow { "HtmlByFilter", u"HTML (*.html *.htm)"_s, u"text"_s, u"text.html"_s, "<" },
        ChoiceRow { "OtherExtensionTakesTheFilters", u"PDF (*.pdf)"_s, u"text.v2"_s,
            u"text.v2.pdf"_s, "%PDF" },
        ChoiceRow {
            "ExtensionWinsOverFilter", u"PDF (*.pdf)"_s, u"text.rtf"_s, u"text.rtf"_s, "{\\rtf1" }),
    zindle::test::kRowName);

// A bare name gets its extension after the dialog has closed, so the dialog
// never asked about the file of that name; the window asks instead.
TEST_F(ExportMenuTest, AnAddedExtensionAsksBeforeReplacingAnEarlierFile)
{
    const QString earlier = folder.filePath(u"text.pdf"_s);
    for (const auto answer : { QMessageBox::No, QMessageBox::Yes }) {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("earlier") == 7);
        file.close();
        TMessageBoxes boxes({ answer });
        TSaveDialogAnswer dialog(u"PDF (*.pdf)"_s, folder.filePath(u"text"_s));
        exportWith(dialog);
        ASSERT_EQ(boxes.seen().size(), 1u);
        EXPECT_EQ(boxes.first().text, u"text.pdf already exists.\nDo you want to replace it?"_s);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().startsWith("%PDF"), answer == QMessageBox::Yes);
        file.close();
    }
}

TEST_F(ExportMenuTest, ExportedRtfIsTheCopyOfTheWholeText)
{
    const QString path = folder.filePath(u"all.rtf"_s);
    TSaveDialogAnswer answer(u"RTF (*.rtf)"_s, path);
    exportWith(answer);
    editor->selectAll();
    const std::unique_ptr<QMimeData> copy(clipboardFormsFromSelection(editor->textCursor()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), copy->data(u"text/rtf"_s));
}

TEST_F(ExportMenuTest, AFailedExportShowsTheErrorBoxAndKeepsTheText)
{
    TMessageBoxes boxes;
    const QString path = folder.filePath(u"missing/text.pdf"_s);
    TSaveDialogAnswer answer(u"PDF (*.pdf)"_s, path);
    exportWith(answer);
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.anyShown(); }));
    EXPECT_EQ(boxes.first().icon, QMessageBox::Critical);
    EXPECT_TRUE(boxes.first().text.contains(path)) << boxes.first().text.toStdString();
    EXPECT_TRUE(boxes.first().text.contains(u"does not exist"_s));
    EXPECT_EQ(editor->toPlainText(), u"Put your text in here!"_s);
}

TEST_F(ExportMenuTest, ACancelledDialogWritesNothing)
{
    TMessageBoxes boxes;
    TSaveDialogAnswer answer(u"PDF (*.pdf)"_s, QString());
    exportWith(answer);
    EXPECT_FALSE(boxes.anyShown());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace

} // namespace zindle

namespace zindle {

namespace {

// Words of the Latin alphabet to the given length, spaces between them.
QString wordsOfLength(int length)
{
    const QString words = u"lorem ipsum dolor sit amet consectetur adipiscing elit "_s;
    return words.repeated(length / words.size() + 1).left(length);
}

// A paragraph of words at points, which makes a tall picture of few
// characters.
QString largeWordsHtml(int length, int points)
{
    return u"<p style=\"font-family:'DejaVu Sans'; font-size:%1pt\">%2</p>"_s.arg(
        QString::number(points), wordsOfLength(length));
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The longest time the main thread's event loop went without running a
// timer of its own, over the time watched.
class TTimerGaps
{
public:
    TTimerGaps()
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            const qint64 now = FClock.elapsed();
            FLongest = std::max(FLongest, now - FLast);
            FLast = now;
            ++FTicks;
        });
        FClock.start();
        FTimer.start();
    }
    qint64 longestGap() const { return FLongest; }
    qint64 watched() const { return FClock.elapsed(); }
    int ticks() const { return FTicks; }

private:
    QTimer FTimer;
    QElapsedTimer FClock;
    qint64 FLast = 0;
    qint64 FLongest = 0;
    int FTicks = 0;
};

TEST_F(ExportMenuTest, WhileALongExportRunsTheWindowKeepsRunningItsTimers)
{
    editor->setPlainText(wordsOfLength(100000));
    const QString path = folder.filePath(u"long.pdf"_s);
    TSaveDialogAnswer answer(u"PDF (*.pdf)"_s, path);
    TTimerGaps gaps;
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    waitForExport();
    // An export drawn on the main thread stops its timers for nearly all of
    // its time; one drawn beside it lets them run but for the moment the
    // text takes to copy.
    EXPECT_LT(gaps.longestGap() * 2, gaps.watched())
        << "longest gap " << gaps.longestGap() << " ms of " << gaps.watched() << " ms";
    EXPECT_TRUE(fileBytes(path).startsWith("%PDF"));
}

struct TCancelRow
{
    const char *name;
    QString filter;
    QString fileName;
    // Esc, else a click on the Cancel button.
    bool escape;
};

class ExportCancelTest : public ExportMenuTest, public testing::WithParamInterface<TCancelRow>
{
};

TEST_P(ExportCancelTest, CancelLeavesTheEarlierFileAsItWasAndNoOther)
{
    const QByteArray earlier = "earlier file\n";
    const QString path = folder.filePath(GetParam().fileName);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    // Long enough that laying out and drawing the PDF outlasts the progress
    // strip's delay on a fast machine too.
    editor->setPlainText(wordsOfLength(1000000));
    // The save dialog asks before it lets the earlier file be replaced.
    TMessageBoxes replace({ QMessageBox::Yes });
    TSaveDialogAnswer answer(GetParam().filter, path);
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    auto *progress = control<QGroupBox>("grpExport");
    ASSERT_TRUE(QTest::qWaitFor([progress] { return progress->isVisible(); }, 60000));
    EXPECT_EQ(progress->title(), u"Exporting...."_s);
    EXPECT_TRUE(editor->isVisible());
    if (GetParam().escape)
        QTest::keyClick(editor, Qt::Key_Escape);
    else
        QTest::mouseClick(control<QPushButton>("cmdExportCancel"), Qt::LeftButton);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(window->isVisible()) << "Esc closed the window";
    waitForExport();
    EXPECT_EQ(fileBytes(path), earlier);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList { GetParam().fileName });
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportCancelTest,
    testing::Values(TCancelRow { "PdfByEsc", u"PDF (*.pdf)"_s, u"text.pdf"_s, true },
        TCancelRow { "PngByButton", u"PNG (*.png)"_s, u"text.png"_s, false }),
    zindle::test::kRowName);

TEST_F(ExportMenuTest, ASecondExportWhileOneRunsIsRefused)
{
    editor->setPlainText(wordsOfLength(100000));
    TSaveDialogAnswer first(u"PDF (*.pdf)"_s, folder.filePath(u"first.pdf"_s));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(first.answered());
    ASSERT_TRUE(exportRunning());

    TMessageBoxes boxes;
    TSaveDialogAnswer second(u"PDF (*.pdf)"_s, folder.filePath(u"second.pdf"_s));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.anyShown(); }));
    EXPECT_TRUE(boxes.first().text.startsWith(u"An export is under way."_s))
        << boxes.first().text.toStdString();
    EXPECT_FALSE(second.answered()) << "a second save dialog";
    waitForExport();
    EXPECT_TRUE(fileBytes(folder.filePath(u"first.pdf"_s)).startsWith("%PDF"));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"second.pdf"_s)));
}

TEST_F(ExportMenuTest, CopyAsImageOfAPictureTooTallPutsNothingOnTheClipboardAndSaysSo)
{
    QApplication::clipboard()->setText(u"before"_s);
    editor->setHtml(largeWordsHtml(3000, 100));
    editor->selectAll();
    TMessageBoxes boxes;
    copyAsImage();
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.anyShown(); }));
    EXPECT_TRUE(boxes.first().text.contains(QLocale(QLocale::English).toString(kPngMaxRows)))
        << boxes.first().text.toStdString();
    EXPECT_TRUE(boxes.first().text.contains(u"Export..."_s)) << boxes.first().text.toStdString();
    EXPECT_EQ(QApplication::clipboard()->text(), u"before"_s);
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(u"image/png"_s));
}

TEST_F(ExportMenuTest, ALongPngIsWrittenAsPagesAndTheMessageCountsThem)
{
    editor->setHtml(largeWordsHtml(3000, 100));
    const QString path = folder.filePath(u"long.png"_s);
    TMessageBoxes boxes;
    TSaveDialogAnswer answer(u"PNG (*.png)"_s, path);
    exportWith(answer);
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes.anyShown(); }));
    const QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_GE(written.size(), 2) << written.join(u' ').toStdString();
    EXPECT_TRUE(
        boxes.first().text.startsWith(u"The picture was written as %1 files"_s.arg(written.size())))
        << boxes.first().text.toStdString();
    for (const QString &name : written) {
        const QImage page(folder.filePath(name), "PNG");
        EXPECT_FALSE(page.isNull()) << name.toStdString();
        EXPECT_LE(page.height(), kPngMaxRows) << name.toStdString();
    }
    EXPECT_TRUE(written.contains(u"long-2.png"_s));
}

} // namespace

} // namespace zindle

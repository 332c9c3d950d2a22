#include "richtextedit.h"

#include "clipboardforms.h"
#include "errorbox.h"
#include "layouthold.h"
#include "linebreaks.h"
#include "noresourcedocument.h"
#include "pastedhtml.h"
#include "textfile.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>
#include <optional>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

// The files a file manager hands over: its URLs, when every one is a local
// file. Other URLs (a link dragged from a browser) are read as the text and
// HTML that come with them.
std::optional<QStringList> localFiles(const QMimeData *source)
{
    if (!source->hasUrls())
        return std::nullopt;
    QStringList fileNames;
    for (const QUrl &url : source->urls()) {
        if (!url.isLocalFile())
            return std::nullopt;
        fileNames.append(url.toLocalFile());
    }
    if (fileNames.isEmpty())
        return std::nullopt;
    return fileNames;
}

// A paste at least this long is laid out after it ends, from the event loop.
constexpr qsizetype kLaidOutLaterCharacters = 50'000;

// What to tell of a paste's left-out characters; empty when none were.
QString leftOutMessage(const TLeftOut &leftOut)
{
    QStringList lines;
    if (leftOut.end) {
        lines << u"The text is longer than %L1 characters; only its first %L1 characters were "
                 u"inserted"_s.arg(kMaxPastedCharacters);
    }
    if (leftOut.parts) {
        lines << u"A character of the text is built of more than %L1 parts (accents, joined "
                 u"emoji); its parts past the first %L1 were left out"_s.arg(
                     kMaxCharacterCodePoints);
    }
    return lines.join(u'\n');
}

} // namespace

TRichTextEdit::TRichTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setDocument(new TNoResourceDocument(this));
    // A word longer than a line breaks where it must, as QTextEdit's own
    // wrap mode breaks it; a very long one is laid out at the cost of its
    // length rather than its square. The mode is decided before the layout
    // of each change, which follows this signal.
    connect(document(), &QTextDocument::contentsChange, this,
        [this](int position, int charsRemoved, int charsAdded) {
            wrapWordsOrAnywhere(*document(), position, charsRemoved, charsAdded);
        });
}

void TRichTextEdit::setCommandMenu(QMenu *menu)
{
    FCommandMenu = menu;
}

QAction *TRichTextEdit::commandOfKey(const QKeyEvent *key) const
{
    if (!FCommandMenu)
        return nullptr;
    // The keypad's keys and a layout switch count as the plain key.
    const QKeyCombination combination = key->keyCombination();
    const QKeySequence pressed(QKeyCombination(
        combination.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
        combination.key()));
    for (QAction *action : FCommandMenu->actions()) {
        if (action->shortcuts().contains(pressed))
            return action;
    }
    return nullptr;
}

void TRichTextEdit::takeStep(void (QTextEdit::*step)())
{
    // Held, the whole text is laid out again afterwards; where no paragraph
    // is long, laying out just the paragraphs the step changed costs less.
    if (!hasLongParagraph(*document())) {
        takeStepShowingLongOnesLater(step);
        return;
    }
    {
        const TLayoutHold hold(document());
        (this->*step)();
    }
    // The step's own scrolling had no layout to go by.
    ensureCursorVisible();
}

void TRichTextEdit::takeStepShowingLongOnesLater(void (QTextEdit::*step)())
{
    // The hold below may start only over a finished layout: one still going
    // on from the event loop would go on at no width. Until it ends, a step
    // is laid out as Qt lays it out.
    if (!isLaidOutToTheEnd()) {
        (this->*step)();
        return;
    }
    // How much a step puts back shows only as it is taken. The document
    // tells what it changed before its layout hears of it, so a long change
    // is held from there and laid out from the event loop, as a long paste.
    std::optional<TLayoutHold> hold;
    const QMetaObject::Connection watch = connect(
        document(), &QTextDocument::contentsChange, this, [this, &hold](int, int, int added) {
            if (added >= kLaidOutLaterCharacters && !hold)
                hold.emplace(document());
        });
    (this->*step)();
    disconnect(watch);
    if (!hold)
        return;
    hold.reset();
    showCaretWhenLaidOut();
}

bool TRichTextEdit::takeUndoKey(const QKeyEvent *key)
{
    if (isReadOnly())
        return false;
    if (key->matches(QKeySequence::Undo))
        takeStep(&QTextEdit::undo);
    else if (key->matches(QKeySequence::Redo))
        takeStep(&QTextEdit::redo);
    else
        return false;
    return true;
}

bool TRichTextEdit::event(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QTextEdit::event(event);
    if (event->type() == QEvent::KeyPress && takeUndoKey(static_cast<QKeyEvent *>(event)))
        return true;
    QAction *action = commandOfKey(static_cast<QKeyEvent *>(event));
    if (!action)
        return QTextEdit::event(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim the key so that it arrives as a key press, below.
        event->accept();
        return true;
    }
    Q_EMIT commandKeyPressed(action);
    return true;
}

QMimeData *TRichTextEdit::createMimeDataFromSelection() const
{
    return clipboardFormsFromSelection(textCursor());
}

bool TRichTextEdit::canInsertFromMimeData(const QMimeData *source) const
{
    if (const std::optional<QStringList> files = localFiles(source))
        return files->size() == 1;
    return (acceptRichText() && source->hasHtml()) || source->hasText();
}

void TRichTextEdit::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly())
        return;
    if (const std::optional<QStringList> files = localFiles(source))
        insertFiles(*files);
    else if (acceptRichText() && source->hasHtml())
        insertPastedHtml(source->html());
    else if (source->hasText())
        insertPastedPlainText(source->text());
}

void TRichTextEdit::insertPastedHtml(const QString &html)
{
    // The editor's font may be given in pixels; relative sizes need points.
    const double editorPoints = QFontInfo(document()->defaultFont()).pointSizeF();
    const TPastedText pasted = readPastedHtml(html, editorPoints);
    insertAndShow(pasted.text.size(), [this, &pasted] {
        QTextCursor cursor = textCursor();
        insertPastedText(cursor, pasted);
        setTextCursor(cursor);
    });
    reportLeftOut(pasted.leftOut);
}

void TRichTextEdit::insertPastedPlainText(const QString &text)
{
    TLeftOut leftOut;
    const QString pasted = pastedPlainText(text, &leftOut);
    insertAndShow(pasted.size(), [this, &pasted] { insertPlainText(pasted); });
    reportLeftOut(leftOut);
}

void TRichTextEdit::insertAndShow(qsizetype length, const std::function<void()> &insert)
{
    // A caret that an earlier paste brings into view later would now be the
    // wrong one.
    stopShowingCaretLater();
    if (length < kLaidOutLaterCharacters) {
        insert();
        ensureCursorVisible();
        return;
    }
    {
        // Released, the hold lays out the first paragraphs at once and the
        // rest in steps from the event loop, as for a new text.
        const TLayoutHold hold(document());
        insert();
    }
    showCaretWhenLaidOut();
}

void TRichTextEdit::showCaretWhenLaidOut()
{
    stopShowingCaretLater();
    if (isCaretLaidOut()) {
        ensureCursorVisible();
        return;
    }
    // The layout reports each step by the document's size. A scroll of the
    // user's own meanwhile wins.
    FCaretWatch = connect(document()->documentLayout(),
        &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
            if (!isCaretLaidOut())
                return;
            stopShowingCaretLater();
            ensureCursorVisible();
        });
    FScrollWatch = connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
        &TRichTextEdit::stopShowingCaretLater);
}

void TRichTextEdit::stopShowingCaretLater()
{
    disconnect(FCaretWatch);
    disconnect(FScrollWatch);
}

bool TRichTextEdit::isCaretLaidOut() const
{
    return textCursor().block().layout()->lineCount() > 0;
}

bool TRichTextEdit::isLaidOutToTheEnd() const
{
    // Qt lays a document out from its top.
    return document()->lastBlock().layout()->lineCount() > 0;
}

void TRichTextEdit::insertFiles(const QStringList &fileNames)
{
    if (fileNames.size() != 1) {
        reportLater(u"Drop one text file at a time"_s);
        return;
    }
    try {
        insertPastedPlainText(readTextFile(fileNames.front()));
    } catch (const ETextFileError &error) {
        reportLater(QString::fromStdString(error.what()));
    }
}

void TRichTextEdit::reportLeftOut(const TLeftOut &leftOut)
{
    if (const QString message = leftOutMessage(leftOut); !message.isEmpty())
        noticeLater(message);
}

void TRichTextEdit::reportLater(const QString &message)
{
    QTimer::singleShot(0, this, [message] { showErrorBox(message); });
}

void TRichTextEdit::noticeLater(const QString &message)
{
    QTimer::singleShot(0, this, [message] { showNoticeBox(message); });
}

} // namespace zindle

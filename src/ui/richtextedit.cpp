#include "richtextedit.h"

#include "clipboardforms.h"
#include "deferredlayout.h"
#include "errorbox.h"
#include "linebreaks.h"
#include "noresourcedocument.h"
#include "pastedhtml.h"
#include "textfile.h"

#include <QAction>
#include <QDropEvent>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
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

// Whether the editor's own handling of the key replaces or removes its
// selection (QTextEdit's keys for deleting, new lines and typed text).
bool editsSelection(const QKeyEvent *key)
{
    for (const QKeySequence::StandardKey edit :
        { QKeySequence::Cut, QKeySequence::Delete, QKeySequence::Backspace,
            QKeySequence::DeleteEndOfWord, QKeySequence::DeleteStartOfWord,
            QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
            QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator }) {
        if (key->matches(edit))
            return true;
    }
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
        return true;
    const QString text = key->text();
    return !text.isEmpty() && (text.front().isPrint() || text.front() == u'\t');
}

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
    , FLayout(new TDeferredLayout(
          [this] { return textCursor(); }, [this] { ensureCursorVisible(); }, this))
{
    setDocument(new TNoResourceDocument(this));
    // A scroll of the user's own wins over a caret still waiting for its
    // paragraph's layout to be brought into view.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, FLayout,
        &TDeferredLayout::stopShowingCaretLater);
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

bool TRichTextEdit::takeUndoKey(const QKeyEvent *key)
{
    if (isReadOnly())
        return false;
    if (key->matches(QKeySequence::Undo))
        FLayout->takeStep([this] { undo(); });
    else if (key->matches(QKeySequence::Redo))
        FLayout->takeStep([this] { redo(); });
    else
        return false;
    return true;
}

void TRichTextEdit::editSelection(const std::function<void()> &edit)
{
    if (isReadOnly())
        edit();
    else
        FLayout->editSelection(edit);
}

bool TRichTextEdit::event(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QTextEdit::event(event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::KeyPress && takeUndoKey(key))
        return true;
    QAction *action = commandOfKey(key);
    if (!action && event->type() == QEvent::KeyPress && editsSelection(key)) {
        bool handled = false;
        editSelection([this, event, &handled] { handled = QTextEdit::event(event); });
        return handled;
    }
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

void TRichTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Text committed, replaced or being composed takes the selection's place.
    if (event->commitString().isEmpty() && event->replacementLength() == 0
        && event->preeditString().isEmpty()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    editSelection([this, event] { QTextEdit::inputMethodEvent(event); });
}

void TRichTextEdit::dropEvent(QDropEvent *event)
{
    // A move within the editor takes the dragged selection out.
    if (event->source() != this && event->source() != viewport()) {
        QTextEdit::dropEvent(event);
        return;
    }
    editSelection([this, event] { QTextEdit::dropEvent(event); });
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
    FLayout->insert(pasted.text.size(), [this, &pasted] {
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
    FLayout->insert(pasted.size(), [this, &pasted] { insertPlainText(pasted); });
    reportLeftOut(leftOut);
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

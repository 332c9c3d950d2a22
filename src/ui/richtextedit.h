// The main window's text editor: a QTextEdit whose clipboard forms are
// decided here, in one place.
//
// A copy (or a drag) offers exactly the forms of clipboardforms.h: RTF, HTML
// and plain text, written from the document by the richtext library. A paste
// (or a drop) takes rich text as HTML when the editor accepts rich text,
// otherwise plain text; either brings only the text with its fonts and sizes
// (pastedtext.h), never a picture, and never opens a file or an address: the
// editor's document loads no resource. Any other form on offer (Markdown, for
// one) is not read. A local file dropped from a file manager (or pasted after
// a copy there) inserts the file's text.
//
// The commands of its menu answer to their keys here, before the editor's own
// handling of some of those keys (select all, copy, paste) can take them:
// the menu's entries decide what the keys do.
//
// A long paste or drop is laid out after it, a few paragraphs at a time from
// the event loop, as Qt lays out a whole new text, so that the window answers
// meanwhile; its caret is brought into view once its paragraph is laid out.
//
// An edit that removes a long stretch of a long paragraph (typing, Delete,
// Backspace, Cut, an input method's text or a paste over a selection of it,
// a move by drag and drop) holds the layout while it is made
// (layouthold.h): Qt takes the stretch out a fragment at a time, one per
// character of a styled text, and would otherwise walk the paragraph's laid
// out lines for every one of them.
//
// Undo and redo from their keys hold the layout of a document
// with a long paragraph until the whole step is taken (layouthold.h): the
// undo of an Update over a styled text puts back that text a fragment at a
// time, one per character, and would otherwise walk the long paragraph's
// lines for every one of them.
// Elsewhere, a step from those keys that puts back a long text is laid out
// after it from the event loop, as a long paste is.
#pragma once

#include <QPointer>
#include <QTextEdit>
#include <functional>

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;

namespace zindle {

struct TLeftOut;

class TRichTextEdit final : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichTextEdit(QWidget *parent = nullptr);

    // The menu whose actions' keys are taken as commands from now on.
    void setCommandMenu(QMenu *menu);

Q_SIGNALS:
    // A key of action was pressed; the receiver brings the menu's entries up
    // to date and triggers the action when it is enabled.
    void commandKeyPressed(QAction *action);

protected:
    bool event(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void insertPastedHtml(const QString &html);
    void insertPastedPlainText(const QString &text);
    void insertFiles(const QStringList &fileNames);
    // Inserts by insert(), length characters, and brings the caret into view.
    // A long insertion is laid out afterwards a piece at a time from the
    // event loop, so that the window answers meanwhile; the caret is then
    // brought into view once its paragraph is laid out.
    void insertAndShow(qsizetype length, const std::function<void()> &insert);
    void showCaretWhenLaidOut();
    void stopShowingCaretLater();
    bool isCaretLaidOut() const;
    bool isLaidOutToTheEnd() const;
    // Tells, once the paste or the drop is over, what it left out: a notice,
    // as the rest went in as asked.
    void reportLeftOut(const TLeftOut &leftOut);
    // Shows the error, or the notice, once the paste or the drop is over, so
    // that a drag's source is not kept waiting on a box.
    void reportLater(const QString &message);
    void noticeLater(const QString &message);

    // Whether removing the selection takes out a long stretch of a long
    // paragraph.
    bool selectionCutsLongParagraph() const;
    // Makes an edit that may remove the selection: held while it is made
    // when selectionCutsLongParagraph(), and then laid out as a long paste.
    void editSelection(const std::function<void()> &edit);

    QAction *commandOfKey(const QKeyEvent *key) const;
    // Takes an undo or redo key through takeStep(); false for any other
    // key, and where the text cannot be edited.
    bool takeUndoKey(const QKeyEvent *key);
    // QTextEdit's undo or redo. Over a long paragraph it is laid out once at
    // the end of the step; elsewhere as takeStepShowingLongOnesLater() says.
    void takeStep(void (QTextEdit::*step)());
    // The same where no paragraph is long: a step that puts back a long
    // text (the redo of a long paste, the undo of a long deletion) is laid
    // out afterwards from the event loop, and its caret brought into view
    // once laid out, as after a long paste.
    void takeStepShowingLongOnesLater(void (QTextEdit::*step)());

    QPointer<QMenu> FCommandMenu;
    QMetaObject::Connection FCaretWatch;
    QMetaObject::Connection FScrollWatch;
};

} // namespace zindle

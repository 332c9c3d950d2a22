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
// Its layout around long pastes, long removals and undo and redo is put off
// or held by the deferred layout (styling/deferredlayout.h); the editor
// decides which of its edits go through it.
#pragma once

#include <QPointer>
#include <QTextEdit>
#include <functional>

class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;

namespace zindle {

class TDeferredLayout;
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
    // Tells, once the paste or the drop is over, what it left out: a notice,
    // as the rest went in as asked.
    void reportLeftOut(const TLeftOut &leftOut);
    // Shows the error, or the notice, once the paste or the drop is over, so
    // that a drag's source is not kept waiting on a box.
    void reportLater(const QString &message);
    void noticeLater(const QString &message);

    // Makes an edit that may remove the selection, through the deferred
    // layout where the text can be edited.
    void editSelection(const std::function<void()> &edit);

    QAction *commandOfKey(const QKeyEvent *key) const;
    // Takes an undo or redo key as one step of the deferred layout; false
    // for any other key, and where the text cannot be edited.
    bool takeUndoKey(const QKeyEvent *key);

    QPointer<QMenu> FCommandMenu;
    TDeferredLayout *FLayout;
};

} // namespace zindle

// The main window's text editor: a QTextEdit whose clipboard forms are
// decided here, in one place.
//
// A copy (or a drag) offers exactly the forms of clipboardforms.h: RTF, HTML
// and plain text, written from the document by the richtext library. A paste
// takes rich text as HTML when the editor accepts rich text, otherwise plain
// text; any other form on offer (Markdown, for one) is not read.
//
// The commands of its menu answer to their keys here, before the editor's own
// handling of some of those keys (select all, copy, paste) can take them:
// the menu's entries decide what the keys do.
#pragma once

#include <QPointer>
#include <QTextEdit>

class QKeyEvent;
class QMenu;

namespace zindle {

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

private:
    QAction *commandOfKey(const QKeyEvent *key) const;

    QPointer<QMenu> FCommandMenu;
};

} // namespace zindle

// The layout of an edited document, held or put off around the edits that
// would otherwise keep the window from answering.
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
// An undo or redo step holds the layout of a document with a long paragraph
// until the whole step is taken: the undo of an Update over a styled text
// puts back that text a fragment at a time, one per character, and would
// otherwise walk the long paragraph's lines for every one of them.
// Elsewhere, a step that puts back a long text is laid out after it from the
// event loop, as a long paste is.
//
// The editor that shows the document stays the editor: it makes the edits
// (Qt's own editing, selection and undo) and is asked only for its caret and
// to bring the caret into view.
#pragma once

#include <QObject>
#include <QTextCursor>
#include <QtGlobal>
#include <functional>

namespace zindle {

class TDeferredLayout final : public QObject
{
    Q_OBJECT

public:
    // caret gives the editor's cursor with its selection, over the edited
    // document; showCaret scrolls the editor to it.
    TDeferredLayout(
        std::function<QTextCursor()> caret, std::function<void()> showCaret, QObject *parent);

    // Makes an insertion of length characters in place of the selection by
    // insert() and brings the caret into view. A long insertion, or one that
    // takes out a long stretch of a long paragraph, is laid out afterwards a
    // piece at a time from the event loop; the caret is then brought into
    // view once its paragraph is laid out.
    void insert(qsizetype length, const std::function<void()> &insert);

    // Makes an edit that may remove the selection: held while it is made
    // when selectionCutsLongParagraph(), and then laid out as a long paste.
    void editSelection(const std::function<void()> &edit);

    // Takes an undo or redo step. Over a long paragraph it is laid out once
    // at the end of the step; elsewhere as takeStepShowingLongOnesLater()
    // says.
    void takeStep(const std::function<void()> &step);

    // Gives up bringing the caret into view later: a scroll of the user's
    // own wins over it.
    void stopShowingCaretLater();

private:
    // Whether removing the selection takes out a long stretch of a long
    // paragraph.
    bool selectionCutsLongParagraph() const;
    // The same where no paragraph is long: a step that puts back a long
    // text (the redo of a long paste, the undo of a long deletion) is laid
    // out afterwards from the event loop, and its caret brought into view
    // once laid out, as after a long paste.
    void takeStepShowingLongOnesLater(const std::function<void()> &step);
    void showCaretWhenLaidOut();
    bool isCaretLaidOut() const;
    bool isLaidOutToTheEnd() const;
    QTextDocument *document() const;

    std::function<QTextCursor()> FCaret;
    std::function<void()> FShowCaret;
    QMetaObject::Connection FCaretWatch;
};

} // namespace zindle

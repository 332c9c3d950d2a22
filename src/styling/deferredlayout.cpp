#include "deferredlayout.h"

#include "layouthold.h"
#include "linebreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <optional>
#include <utility>

namespace zindle {

namespace {

// A paste at least this long is laid out after it ends, from the event loop.
constexpr qsizetype kLaidOutLaterCharacters = 50'000;

// A removal of this many characters or more from a long paragraph is held.
// Qt invalidates the paragraph's layout once per fragment it takes out, and
// each invalidation walks all of the paragraph's lines: a million styled
// characters over some 16,000 lines took minutes. Below this, the walks
// cost less than laying the rest of the document out again.
constexpr int kHeldRemovalCharacters = 10'000;

} // namespace

TDeferredLayout::TDeferredLayout(
    std::function<QTextCursor()> caret, std::function<void()> showCaret, QObject *parent)
    : QObject(parent)
    , FCaret(std::move(caret))
    , FShowCaret(std::move(showCaret))
{ }

QTextDocument *TDeferredLayout::document() const
{
    return FCaret().document();
}

void TDeferredLayout::insert(qsizetype length, const std::function<void()> &insert)
{
    // A caret that an earlier paste brings into view later would now be the
    // wrong one.
    stopShowingCaretLater();
    if (length < kLaidOutLaterCharacters && !selectionCutsLongParagraph()) {
        insert();
        FShowCaret();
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

bool TDeferredLayout::selectionCutsLongParagraph() const
{
    const QTextCursor cursor = FCaret();
    const int end = cursor.selectionEnd();
    if (end - cursor.selectionStart() < kHeldRemovalCharacters)
        return false;
    for (QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
         block.isValid() && block.position() < end; block = block.next()) {
        if (block.length() > kLongWordCharacters)
            return true;
    }
    return false;
}

void TDeferredLayout::editSelection(const std::function<void()> &edit)
{
    if (!selectionCutsLongParagraph()) {
        edit();
        return;
    }
    stopShowingCaretLater();
    {
        const TLayoutHold hold(document());
        edit();
    }
    showCaretWhenLaidOut();
}

void TDeferredLayout::takeStep(const std::function<void()> &step)
{
    // Held, the whole text is laid out again afterwards; where no paragraph
    // is long, laying out just the paragraphs the step changed costs less.
    if (!hasLongParagraph(*document())) {
        takeStepShowingLongOnesLater(step);
        return;
    }
    {
        const TLayoutHold hold(document());
        step();
    }
    // The step's own scrolling had no layout to go by.
    FShowCaret();
}

void TDeferredLayout::takeStepShowingLongOnesLater(const std::function<void()> &step)
{
    // The hold below may start only over a finished layout: one still going
    // on from the event loop would go on at no width. Until it ends, a step
    // is laid out as Qt lays it out.
    if (!isLaidOutToTheEnd()) {
        step();
        return;
    }
    // How much a step puts back shows only as it is taken. The document
    // tells what it changed before its layout hears of it, so a long change
    // is held from there and laid out from the event loop, as a long paste.
    QTextDocument *const edited = document();
    std::optional<TLayoutHold> hold;
    const QMetaObject::Connection watch = connect(
        edited, &QTextDocument::contentsChange, this, [edited, &hold](int, int, int added) {
            if (added >= kLaidOutLaterCharacters && !hold)
                hold.emplace(edited);
        });
    step();
    disconnect(watch);
    if (!hold)
        return;
    hold.reset();
    showCaretWhenLaidOut();
}

void TDeferredLayout::showCaretWhenLaidOut()
{
    stopShowingCaretLater();
    if (isCaretLaidOut()) {
        FShowCaret();
        return;
    }
    // The layout reports each step by the document's size.
    FCaretWatch = connect(document()->documentLayout(),
        &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
            if (!isCaretLaidOut())
                return;
            stopShowingCaretLater();
            FShowCaret();
        });
}

void TDeferredLayout::stopShowingCaretLater()
{
    disconnect(FCaretWatch);
}

bool TDeferredLayout::isCaretLaidOut() const
{
    return FCaret().block().layout()->lineCount() > 0;
}

bool TDeferredLayout::isLaidOutToTheEnd() const
{
    // Qt lays a document out from its top.
    return document()->lastBlock().layout()->lineCount() > 0;
}

} // namespace zindle

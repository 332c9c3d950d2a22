/*
 * Turns tooltip events on a watched list's viewport into a hint with the name of the row under the
 * pointer. The event filter and the timer's re-check both end in decide(), which hands the
 * pointer, the row's text width and the last decision's memory to decideFontHint. Showing records
 * the list and starts the timer; hide() undoes both.
 */
#include "listfonthint.h"

#include "errorbox.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"

#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

namespace zindle {

namespace {

// The hint's text as rich text, broken into lines of at most 150 pixels in
// the hint window's font.
QString hintText(const QString &name)
{
    const QStringList lines = wrapHintText(name, QFontMetrics(QToolTip::font()), kHintMaxWidth);
    QStringList escaped;
    // Escaped only after wrapping, so the widths are those of the plain name: "A&B" is measured as
    // three characters, not as its longer escaped form.
    for (const QString &line : lines)
        escaped.append(line.toHtmlEscaped());
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>"))
        + QStringLiteral("</p>");
}

} // namespace

TListFontHint::TListFontHint(const TFontRowDelegate *rows, QObject *parent)
    : QObject(parent)
    , FRows(rows)
    , FRecheckTimer(new QTimer(this))
{
    FRecheckTimer->setInterval(kHintRecheckMs);
    connect(FRecheckTimer, &QTimer::timeout, this, [this] { runReported([this] { recheck(); }); });
}

void TListFontHint::watch(TFontListBox *list)
{
    // Tooltip events over the rows arrive at the viewport, not at the list itself.
    list->viewport()->installEventFilter(this);
}

bool TListFontHint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    auto *list = qobject_cast<TFontListBox *>(watched->parent());
    if (!list || watched != list->viewport())
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    decide(list, help->pos(), help->globalPos());
    return true;
}

void TListFontHint::decide(TFontListBox *list, QPoint pos, QPoint globalPos)
{
    const QListWidgetItem *item = list->itemAt(pos);
    const QString name = item ? item->text() : QString();
    TFontHintQuery query;
    query.list = list;
    // Below the last row there is no item, so the query carries row -1 and width 0.
    query.row = item ? list->row(item) : -1;
    query.textWidth = item ? FRows->textWidth(name) : 0;
    query.cursorX = pos.x();
    query.hintPos = globalPos;
    const TFontHintDecision decision = decideFontHint(query, FLastHint);
    // Kept after a refusal too, as the next decision starts from it.
    FLastHint = decision.memory;

    if (!decision.show) {
        hide();
        return;
    }
    // Shown until the next re-check decides otherwise, however long that is.
    constexpr int kShownUntilRefused = 24 * 60 * 60 * 1000;
    QToolTip::showText(decision.pos, hintText(name), list->viewport(), QRect(), kShownUntilRefused);
    FShownList = list;
    FRecheckTimer->start();
}

void TListFontHint::recheck()
{
    TFontListBox *list = FShownList;
    // The QPointer turns null when the list is destroyed, so the timer stops here.
    if (!list) {
        FRecheckTimer->stop();
        return;
    }
    const QPoint globalPos = QCursor::pos();
    const QPoint pos = list->viewport()->mapFromGlobal(globalPos);
    if (!list->viewport()->rect().contains(pos) || !list->isActiveWindow()) {
        hide();
        return;
    }
    decide(list, pos, globalPos);
}

void TListFontHint::hide()
{
    QToolTip::hideText();
    FRecheckTimer->stop();
    FShownList = nullptr;
}

} // namespace zindle

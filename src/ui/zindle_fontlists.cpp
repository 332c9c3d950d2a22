// The two font lists: filling them when the window is shown, the moves by
// ">>", "<<" and dragging, and the font hint.
#include "fontfamilies.h"
#include "fonthint.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "zindle.h"

#include <QCursor>
#include <QHelpEvent>
#include <QTimer>
#include <QToolTip>

namespace {

// Moves the selected rows of one list to the other, each to its sorted
// place; walking from the end keeps the unvisited indexes valid.
void moveSelectedRows(TFontListBox *from, TFontListBox *to)
{
    if (from->count() == 0 || from->selectedItems().isEmpty())
        return;
    for (int row = from->count() - 1; row >= 0; --row) {
        if (!from->item(row)->isSelected())
            continue;
        to->addName(from->item(row)->text());
        from->deleteRow(row);
    }
    from->clearSelection();
    to->clearSelection();
}

// The hint's text as rich text, broken into lines of at most 150 pixels in
// the hint window's font.
QString hintText(const QString &name)
{
    const QStringList lines = WrapHintText(name, QFontMetrics(QToolTip::font()), kHintMaxWidth);
    QStringList escaped;
    for (const QString &line : lines)
        escaped.append(line.toHtmlEscaped());
    return QStringLiteral("<p style=\"white-space:pre\">") + escaped.join(QStringLiteral("<br>"))
        + QStringLiteral("</p>");
}

} // namespace

void TfrmZindle::FormShow()
{
    // The hints of both lists are decided by ShowFontHint from now on.
    lstAllFonts->viewport()->installEventFilter(this);
    lsUseFonts->viewport()->installEventFilter(this);

    const QStringList installed = InstalledFamilies();
    lstAllFonts->addItems(installed);
    lstAllFonts->setSorted(true);

    const QStringList saved = LoadSettings();
    for (const QString &savedName : saved) {
        const QString name = SavedFontFamily(savedName, installed);
        lstAllFonts->deleteRow(lstAllFonts->indexOfName(name));
        lsUseFonts->addName(name);
    }
    lsUseFonts->setSorted(true);

    rdoSameSizeClick();
}

void TfrmZindle::spdRightClick()
{
    moveSelectedRows(lstAllFonts, lsUseFonts);
}

void TfrmZindle::spdLeftClick()
{
    moveSelectedRows(lsUseFonts, lstAllFonts);
}

void TfrmZindle::lstAllFontsDragOver(TFontListBox *sender, QObject *source, bool &accept)
{
    // Only the two lists ever ask, so the one rule left is "not from itself".
    accept = sender && source != sender;
}

void TfrmZindle::lstAllFontsDragDrop(TFontListBox *, QObject *source)
{
    if (source == lstAllFonts)
        spdRightClick();
    else if (source == lsUseFonts)
        spdLeftClick();
}

bool TfrmZindle::ShowFontHint(TFontListBox *list, QEvent *event)
{
    const auto *help = static_cast<QHelpEvent *>(event);
    decideFontHint(list, help->pos(), help->globalPos());
    return true;
}

void TfrmZindle::decideFontHint(TFontListBox *list, QPoint pos, QPoint globalPos)
{
    const QListWidgetItem *item = list->itemAt(pos);
    const QString name = item ? item->text() : QString();
    TFontHintQuery query;
    query.list = list;
    query.row = item ? list->row(item) : -1;
    query.textWidth = item ? FRowDelegate->textWidth(name) : 0;
    query.cursorX = pos.x();
    query.hintPos = globalPos;
    const void *lastList = FLastHintList;
    const TFontHintDecision decision
        = DecideFontHint(query, { lastList, FLastHintRow, FLastHintPos });
    FLastHintList = static_cast<TFontListBox *>(const_cast<void *>(lastList));

    if (!decision.show) {
        QToolTip::hideText();
        FHintTimer->stop();
        FHintShownList = nullptr;
        return;
    }
    // Shown until the next re-check decides otherwise, however long that is.
    constexpr int kShownUntilRefused = 24 * 60 * 60 * 1000;
    QToolTip::showText(decision.pos, hintText(name), list->viewport(), QRect(), kShownUntilRefused);
    FHintShownList = list;
    FHintTimer->start(kHintRecheckMs);
}

void TfrmZindle::recheckFontHint()
{
    TFontListBox *list = FHintShownList;
    if (!list)
        return;
    const QPoint globalPos = QCursor::pos();
    const QPoint pos = list->viewport()->mapFromGlobal(globalPos);
    if (!list->viewport()->rect().contains(pos) || !isActiveWindow()) {
        QToolTip::hideText();
        FHintTimer->stop();
        FHintShownList = nullptr;
        return;
    }
    decideFontHint(list, pos, globalPos);
}

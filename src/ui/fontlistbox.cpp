#include "fontlistbox.h"

#include "fontnameorder.h"

#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace zindle {

TFontListBox::TFontListBox(QWidget *parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    // Rows differ in height (each is drawn in its own face).
    setUniformItemSizes(false);
    // Measuring a row loads its face; with hundreds of fonts, lay the rows
    // out a few at a time so the window paints and answers meanwhile.
    setLayoutMode(QListView::Batched);
    setBatchSize(20);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TFontListBox::setSorted(bool sorted)
{
    FSorted = sorted;
    if (!sorted)
        return;
    const QStringList all = sortedFontNames(names());
    clear();
    addItems(all);
}

bool TFontListBox::isSorted() const
{
    return FSorted;
}

void TFontListBox::addName(const QString &name)
{
    if (!FSorted) {
        addItem(name);
        return;
    }
    // After any equal names, so equal names keep their order of arrival.
    int lo = 0;
    int hi = count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fontNameLess(name, item(mid)->text()))
            hi = mid;
        else
            lo = mid + 1;
    }
    insertItem(lo, name);
}

int TFontListBox::indexOfName(const QString &name) const
{
    for (int row = 0; row < count(); ++row) {
        if (QString::compare(item(row)->text(), name, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

void TFontListBox::deleteRow(int row)
{
    if (row >= 0 && row < count())
        delete takeItem(row);
}

QStringList TFontListBox::names() const
{
    QStringList result;
    result.reserve(count());
    for (int row = 0; row < count(); ++row)
        result.append(item(row)->text());
    return result;
}

QString TFontListBox::name(int row) const
{
    const QListWidgetItem *rowItem = item(row);
    return rowItem ? rowItem->text() : QString();
}

void TFontListBox::setPartner(TFontListBox *partner)
{
    FPartner = partner;
}

void TFontListBox::moveSelectedToPartner()
{
    if (!FPartner || count() == 0 || selectedItems().isEmpty())
        return;
    // Walking from the end keeps the unvisited indexes valid.
    for (int row = count() - 1; row >= 0; --row) {
        if (!item(row)->isSelected())
            continue;
        FPartner->addName(item(row)->text());
        deleteRow(row);
    }
    clearSelection();
    FPartner->clearSelection();
}

void TFontListBox::moveSelectedAndSelectNext()
{
    if (!FPartner || selectedItems().isEmpty())
        return;
    int lastSelected = -1;
    int selectedUpToLast = 0;
    for (int row = 0; row < count(); ++row) {
        if (item(row)->isSelected()) {
            lastSelected = row;
            ++selectedUpToLast;
        }
    }
    const bool rowFollows = lastSelected + 1 < count();
    moveSelectedToPartner();
    const int next = rowFollows ? lastSelected + 1 - selectedUpToLast : count() - 1;
    if (next < 0)
        return;
    // Current and selected alike: the row the keyboard stands on is the one
    // the next move takes, and an Up or Down goes on from it.
    selectionModel()->setCurrentIndex(
        indexFromItem(item(next)), QItemSelectionModel::ClearAndSelect);
}

void TFontListBox::moveRowToPartner(int row)
{
    QListWidgetItem *rowItem = item(row);
    if (!rowItem)
        return;
    clearSelection();
    rowItem->setSelected(true);
    moveSelectedToPartner();
}

void TFontListBox::setMoveKeys(const QList<QKeySequence> &keys)
{
    FMoveKeys = keys;
}

QList<QKeySequence> TFontListBox::moveKeys() const
{
    return FMoveKeys;
}

bool TFontListBox::acceptsDragFrom(const QObject *source) const
{
    return source != this;
}

void TFontListBox::dropFrom(const QObject *source)
{
    if (FPartner && source == FPartner)
        FPartner->moveSelectedToPartner();
}

void TFontListBox::keyPressEvent(QKeyEvent *event)
{
    // The keypad's arrows and Ins/Del count as the main ones.
    const QKeyCombination combination = event->keyCombination();
    const QKeySequence pressed(QKeyCombination(
        combination.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier),
        combination.key()));
    if (FMoveKeys.contains(pressed)) {
        moveSelectedAndSelectNext();
        event->accept();
        return;
    }

    // While no row is selected, the focused row is where the keyboard stands:
    // the first Up or Down selects it rather than its neighbour.
    const bool upOrDown = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    const QModelIndex current = currentIndex();
    if (upOrDown && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && current.isValid() && !selectionModel()->hasSelection()) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TFontListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QListWidgetItem *clicked = itemAt(event->position().toPoint());
    if (clicked)
        moveRowToPartner(row(clicked));
}

void TFontListBox::startDrag(Qt::DropActions supportedActions)
{
    const QList<QListWidgetItem *> items = selectedItems();
    if (items.isEmpty())
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(mimeData(items));
    // The drop handler moves the rows itself; whatever the drop reports,
    // nothing is removed here.
    drag->exec(supportedActions, Qt::MoveAction);
}

void TFontListBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsDragFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFontListBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (acceptsDragFrom(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TFontListBox::dropEvent(QDropEvent *event)
{
    if (!acceptsDragFrom(event->source())) {
        event->ignore();
        return;
    }
    // Reported as a copy so that no view removes rows on its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    dropFrom(event->source());
}

} // namespace zindle

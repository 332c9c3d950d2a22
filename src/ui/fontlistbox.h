// A list of font face names, one row per name, with the move rules of the
// two font lists.
//
// Rows can be kept sorted without regard to letter case. Each list knows its
// partner, the other list: rows move from one to the other by the window's
// ">>" and "<<" or by dragging, which carries the list's selection, so the
// drop point plays no part. A double-click moves the row clicked, and the
// list's move keys move its selected rows and select the next one, so the
// keyboard alone can choose fonts one after another (the move buttons take
// no focus, and select the next row the same way).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QListWidget>
#include <QStringList>

namespace zindle {

class TFontListBox final : public QListWidget
{
    Q_OBJECT

public:
    explicit TFontListBox(QWidget *parent = nullptr);

    // Sorting puts the rows already present in order and keeps later
    // additions in their sorted place.
    void setSorted(bool sorted);
    bool isSorted() const;

    // Adds a name at its sorted place, or at the end while not sorted.
    void addName(const QString &name);
    // The first row equal to name without regard to letter case, or -1.
    int indexOfName(const QString &name) const;
    // Deletes a row; -1 deletes nothing.
    void deleteRow(int row);
    QStringList names() const;
    QString name(int row) const;

    // The other list, where this list's rows move to.
    void setPartner(TFontListBox *partner);
    // Moves the selected rows to the partner, each to its place there, and
    // leaves both lists without a selection; with none selected, nothing.
    void moveSelectedToPartner();
    // Moves the selected rows to the partner as above, then makes the row
    // that followed the last of them (or, when none did, the new last row)
    // this list's current and only selected row, so that the next press of a
    // move key or button moves the next font.
    void moveSelectedAndSelectNext();
    // Moves that one row to the partner, as if it alone were selected.
    void moveRowToPartner(int row);

    // The keys that move the selected rows to the partner, pressed alone.
    void setMoveKeys(const QList<QKeySequence> &keys);
    QList<QKeySequence> moveKeys() const;

    // Whether a drag from source hovering over this list is taken: from
    // anywhere but this list itself.
    bool acceptsDragFrom(const QObject *source) const;
    // A drop from the partner brings the partner's selection here; a drop
    // from anywhere else moves nothing.
    void dropFrom(const QObject *source);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool FSorted = false;
    TFontListBox *FPartner = nullptr;
    QList<QKeySequence> FMoveKeys;
};

} // namespace zindle

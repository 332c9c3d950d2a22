// A list of font face names, one row per name, with the move rules of the
// two font lists.
//
// Rows can be kept sorted without regard to letter case; dragging carries
// the list's selection, and a drop asks the window (dragOver, dragDrop)
// whether to accept it and what to move, so the drop point plays no part.
#pragma once

#include <QListWidget>
#include <QStringList>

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

    // The window's answer to a drag from source hovering over this list.
    bool acceptsDragFrom(QObject *source);
    // Hands a drop from source to the window.
    void dropFrom(QObject *source);

    // Orders names without regard to letter case, in the user's locale.
    static bool nameLess(const QString &left, const QString &right);

Q_SIGNALS:
    void dragOver(TFontListBox *sender, QObject *source, bool &accept);
    void dragDrop(TFontListBox *sender, QObject *source);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool FSorted = false;
};

// A one-line box that holds a font size as text, and the one place where its
// events are served.
#pragma once

#include <QLineEdit>
#include <QPointer>

namespace zindle {

class TSizeBoxes;

// Every character that enters a size box must pass its key filter, so the
// box takes no text by mouse: no middle-click paste of the primary selection
// and no dropped text. Entering the box leaves its text and caret as they
// were (no select-all on Tab), so typing goes where the user left off.
//
// Once the box belongs to a pair (TSizeBoxes), its typed keys and its exit go
// to the pair's handlers, which know the other box and the size mode.
class TSizeEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TSizeEdit(QWidget *parent = nullptr);

    void setPair(TSizeBoxes *pair);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPointer<TSizeBoxes> FPair;
};

} // namespace zindle

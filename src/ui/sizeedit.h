// A one-line box that holds a font size as text.
#pragma once

#include <QLineEdit>

namespace zindle {

// Every character that enters a size box must pass its key filter, so the
// box takes no text by mouse: no middle-click paste of the primary selection
// and no dropped text. Entering the box leaves its text and caret as they
// were (no select-all on Tab), so typing goes where the user left off.
class TSizeEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TSizeEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};

} // namespace zindle

// A one-line box that holds a font size as text.
#pragma once

#include <QLineEdit>

// Every character that enters a size box must pass its key filter, and
// entering the box leaves its text and caret as they were (no select-all on
// Tab), so typing goes where the user left off.
class TSizeEdit final : public QLineEdit
{
    Q_OBJECT

public:
    explicit TSizeEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

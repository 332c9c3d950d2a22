// A label that reads as a link: the palette's link colour, underlined, a pointing hand, and a
// clicked() signal when the left button is released over it.
#pragma once

#include <QLabel>

class QMouseEvent;

namespace zindle {

class TLinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool FPressed = false;
};

} // namespace zindle

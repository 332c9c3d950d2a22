#include "linklabel.h"

#include <QMouseEvent>

namespace zindle {

TLinkLabel::TLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    QFont linkFont = font();
    linkFont.setUnderline(true);
    setFont(linkFont);
    // Drawn in the palette's own link colour, which follows a dark theme.
    setForegroundRole(QPalette::Link);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    FPressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click is a press and a release of the left button both over the label,
// as with a button: sliding off before releasing cancels it.
void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = FPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    FPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

} // namespace zindle

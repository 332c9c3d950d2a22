/*
 * Scales fonts by the ratio of design heights and centres windows by their frames.
 */
#include "formfonts.h"

#include <QScreen>
#include <QWidget>

namespace zindle::forms {

namespace {
    constexpr int kDesignFormHeight = 11;
}

QFont fontOfDesignHeight(QFont base, int designHeight)
{
    // A QFont has its size in points or pixels, the unused one being -1. Pixels divide as
    // integers: 13 at height 13 gives 169 / 11 = 15.
    if (base.pointSizeF() > 0)
        base.setPointSizeF(base.pointSizeF() * designHeight / kDesignFormHeight);
    else if (base.pixelSize() > 0)
        base.setPixelSize(base.pixelSize() * designHeight / kDesignFormHeight);
    return base;
}

void centerOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace zindle::forms

#include "formfonts.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace zindle {

namespace {
constexpr int kDesignFormHeight = 11;
constexpr qreal kDesignFormPoints = 8;
} // namespace

QFont formFont()
{
    // A desktop font larger than the design's cuts captions off: "Cycle
    // Through the selected fonts" overflows its group in DejaVu Sans at the
    // common 9 points.
    QFont font = QApplication::font();
    font.setPointSizeF(kDesignFormPoints);
    return font;
}

QFont fontOfDesignHeight(QFont base, int designHeight)
{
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

} // namespace zindle

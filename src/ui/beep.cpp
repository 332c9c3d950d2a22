#include "beep.h"

#include <QApplication>
#include <utility>

namespace zindle {

namespace {

std::function<void()> &beepSound()
{
    static std::function<void()> sound;
    return sound;
}

} // namespace

void beep()
{
    if (beepSound())
        beepSound()();
    else
        QApplication::beep();
}

std::function<void()> setBeepSound(std::function<void()> sound)
{
    return std::exchange(beepSound(), std::move(sound));
}

} // namespace zindle

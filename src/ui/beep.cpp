#include "beep.h"

#include <QApplication>
#include <utility>

namespace {

std::function<void()> &beepSound()
{
    static std::function<void()> sound;
    return sound;
}

} // namespace

void Beep()
{
    if (beepSound())
        beepSound()();
    else
        QApplication::beep();
}

std::function<void()> SetBeepSound(std::function<void()> sound)
{
    return std::exchange(beepSound(), std::move(sound));
}

/*
 * Plays a replaceable sound, or the system's alert while none is set.
 */
#include "beep.h"

#include "systembeep.h"

#include <utility>

namespace zindle {

namespace {

std::function<void()> &beepSound()
{
    // Built on first use, so it is ready even during static initialisation.
    static std::function<void()> sound;
    return sound;
}

} // namespace

void beep()
{
    if (beepSound())
        beepSound()();
    else
        systemBeep();
}

std::function<void()> setBeepSound(std::function<void()> sound)
{
    return std::exchange(beepSound(), std::move(sound));
}

} // namespace zindle

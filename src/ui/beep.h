// The alert sound of a refused key.
//
// The product sounds the system's alert (systembeep.h). The offscreen
// platform that runs the widget tests makes no sound, so a test puts its own
// counter in place.
#pragma once

#include <functional>

namespace zindle {

void beep();

// Puts sound in place of the alert sound; an empty function brings back
// the system's. Returns the sound that was in place.
std::function<void()> setBeepSound(std::function<void()> sound);

} // namespace zindle

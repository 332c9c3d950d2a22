// Running without a display.
#pragma once

namespace zindle {

// Chooses Qt's offscreen platform when the environment names no display
// (neither DISPLAY nor WAYLAND_DISPLAY) and no platform (QT_QPA_PLATFORM),
// where Qt would otherwise stop the program for want of one. Must be called
// before the application object is made.
void useOffscreenWithoutDisplay();

} // namespace zindle

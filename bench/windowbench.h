// Styling-run figures through the real main window.
#pragma once

#include <QtGlobal>

// Prints, for texts of 1,000, 10,000 and 100,000 characters, one line
//   window n=<N> us_per_char=<X> floor_us=<Y>
// where X is the time from a click on "Update" until the window is idle
// again, per character, and Y what floorMicros(count) gives for an empty
// hand-off. Then one line
//   cancel_ms=<X>
// the time from a click on "Cancel" half-way through a 100,000-character run
// until the window is idle again, the median of three such runs.
void PrintWindowFigures(double (*floorMicros)(qsizetype count));

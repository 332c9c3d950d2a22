// Styling-run figures through the real main window.
#pragma once

#include <QtGlobal>

namespace zindle {

// Prints first
//   undo_mb runs=10 n=100000 mb=<X>
// the resident memory that ten Updates of one 100,000-character text add,
// each styling the text anew (only the latest Update stays undoable). Then,
// for texts of 1,000, 10,000, 100,000 and 1,000,000 characters, one
// line
//   window n=<N> us_per_char=<X> floor_us=<Y> futex_us=<Z>
// where X is the time from a click on "Update" until the window is idle
// again with the styled text painted, per character, Y what floorMicros(count)
// gives for an empty blocking call and Z what futexMicros(count) gives for a
// bare round trip between two threads, both measured just before. After the
// run of 1,000,000 characters,
//   peak_rss_mb n=1000000 mb=<X>
// the process's peak resident memory during that run. After the two longest
// runs,
//   restyle n=<N> ms=<X> previous_text_undoable=<yes|no>
// the time from a click on "Update" over that styled text until the working
// state is painted, and, once that run is cancelled,
//   undo_ms n=<N> ms=<X>
// the time of the two undos that give back the styled text, until it is
// painted. Then, for a Latin and an Arabic text,
//   end_ms n=100000 script=<latin|arabic> ms=<X>
// the time from the end of the last step until the window is idle again with
// the text painted;
//   cancel_ms=<X>
// the same from a click on "Cancel" half-way through a 100,000-character run
// (each the median of three runs).
void printWindowFigures(
    double (*floorMicros)(qsizetype count), double (*futexMicros)(qsizetype count));

} // namespace zindle

/*
 * One atomic state decides between Cancel and writing: the first to leave kDrawing wins, and its
 * repeated calls still return true.
 */
#include "exportprogress.h"

namespace zindle {

bool TExportProgress::cancel()
{
    int expected = kDrawing;
    return FState.compare_exchange_strong(expected, kCancelled) || expected == kCancelled;
}

bool TExportProgress::beginWriting()
{
    int expected = kDrawing;
    return FState.compare_exchange_strong(expected, kWriting) || expected == kWriting;
}

} // namespace zindle

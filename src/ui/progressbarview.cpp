/*
 * Hands each position to the bar, which ignores values outside its range.
 */
#include "progressbarview.h"

namespace zindle {

TProgressBarView::TProgressBarView(QProgressBar *bar)
    : FBar(bar)
{ }

void TProgressBarView::SetPosition(int position)
{
    if (FBar)
        FBar->setValue(position);
}

} // namespace zindle

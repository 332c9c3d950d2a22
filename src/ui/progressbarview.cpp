#include "progressbarview.h"

TProgressBarView::TProgressBarView(QProgressBar *bar)
    : FBar(bar)
{ }

void TProgressBarView::SetPosition(int position)
{
    if (FBar)
        FBar->setValue(position);
}

// The styling run's view of the progress bar, on a QProgressBar.
#pragma once

#include "stylingprogress.h"

#include <QPointer>
#include <QProgressBar>

namespace zindle {

class TProgressBarView final : public TStylingProgress
{
public:
    explicit TProgressBarView(QProgressBar *bar);

    // Does nothing once the bar is gone.
    void SetPosition(int position) override;

private:
    QPointer<QProgressBar> FBar;
};

} // namespace zindle

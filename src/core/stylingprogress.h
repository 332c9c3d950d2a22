// The styling run's view of the progress bar.
#pragma once

namespace zindle {

class TStylingProgress
{
public:
    virtual ~TStylingProgress() = default;

    // Shows a value in the bar's range 0 to 100.
    virtual void SetPosition(int position) = 0;
};

} // namespace zindle

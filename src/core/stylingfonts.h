// The styling run's view of the selected font list.
#pragma once

#include <QString>

namespace zindle {

class TStylingFonts
{
public:
    virtual ~TStylingFonts() = default;

    // The number of names as the list stands now; read at every step, never
    // cached, since the list stays editable during a run.
    virtual int Count() const = 0;

    // The font face name at index (0 <= index < Count()).
    virtual QString name(int index) const = 0;
};

} // namespace zindle

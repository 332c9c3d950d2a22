/*
 * Picks fixed row positions and a caption; every mode but SameSize gets the second set.
 */
#include "sizelayout.h"

namespace zindle {

TSizeLayout sizeLayout(TSizeMode mode)
{
    if (mode == TSizeMode::SameSize)
        return { 75, 89, QStringLiteral("Font Size") };
    return { 60, 90, QStringLiteral("Maximum Font Size") };
}

} // namespace zindle

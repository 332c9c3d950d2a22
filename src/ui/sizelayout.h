// Where the rows of the size group stand in each size mode, and what the
// first row is called: in random-size mode the size row moves up to make room
// for the minimum row below it.
#pragma once

#include "sizerules.h"

#include <QString>

namespace zindle {

struct TSizeLayout
{
    int fontRowTop;
    int minRowTop;
    QString fontSizeCaption;
};

TSizeLayout sizeLayout(TSizeMode mode);

} // namespace zindle

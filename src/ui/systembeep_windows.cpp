#include "systembeep.h"

#include <windows.h>

namespace zindle {

// 0xFFFF is no sound type of its own: Windows plays its default sound.
void systemBeep()
{
    MessageBeep(0xFFFF);
}

} // namespace zindle

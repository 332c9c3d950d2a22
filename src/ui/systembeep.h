// The system's alert sound, which a refused key sounds.
#pragma once

namespace zindle {

void systemBeep();

} // namespace zindle

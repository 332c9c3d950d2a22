// The characters that special keys type, as the key filter receives them:
// Backspace and Enter with and without Ctrl, the codes a single-byte text
// box is handed for them.
#pragma once

#include <QtGlobal>

namespace zindle {

inline constexpr quint8 kKeyBackspace = 8;
inline constexpr quint8 kKeyCtrlEnter = 10;
inline constexpr quint8 kKeyEnter = 13;
inline constexpr quint8 kKeyCtrlBackspace = 127;

} // namespace zindle

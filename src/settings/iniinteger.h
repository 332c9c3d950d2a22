// Whole numbers as the settings file stores them.
#pragma once

#include <optional>
#include <string_view>

namespace zindle {

// Reads a signed 32-bit whole number written in decimal, or in hexadecimal
// after "0x" or "$", with an optional sign and blanks around it, through the
// program's one whole-number reading (strtoint.h). Anything else, an
// out-of-range number included, gives no value.
std::optional<int> parseIniInteger(std::string_view text);

} // namespace zindle

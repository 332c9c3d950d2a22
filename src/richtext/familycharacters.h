// The characters one installed family's font files carry, as the system's
// font library reads them; TFamilyCoverage asks each platform's reading
// through this.
#pragma once

#include <functional>

namespace zindle {

class TFamilyCharacters
{
public:
    virtual ~TFamilyCharacters() = default;

    // Whether every file of the family carries c, so that whichever of them
    // Qt picks draws c itself.
    virtual bool inEveryFile(char32_t c) const = 0;
    // Whether some file of the family carries c.
    virtual bool inSomeFile(char32_t c) const = 0;
    // Calls visit for every character that some file carries, in order,
    // until it returns false.
    virtual void forEachInSomeFile(const std::function<bool(char32_t)> &visit) const = 0;
};

} // namespace zindle

#include "familynames.h"

namespace zindle {

std::optional<QSet<QString>> systemFamilyNames()
{
    return std::nullopt;
}

} // namespace zindle

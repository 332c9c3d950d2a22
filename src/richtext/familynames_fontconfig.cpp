/*
 * Asks fontconfig for the family names of all its fonts and gathers them in a set, so a name
 * shared by several files counts once. The result always holds a set, which callers can filter
 * Qt's list by; it is empty when the query fails.
 */
#include "familynames.h"

#include <fontconfig/fontconfig.h>
#include <memory>

namespace zindle {

// Every name that some installed font gives as one of its families.
std::optional<QSet<QString>> systemFamilyNames()
{
    QSet<QString> names;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, nullptr), FcObjectSetDestroy);
    if (!pattern || !objects)
        return names;
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts)
        return names;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *family = nullptr;
        // A font may give several family names; the index runs until fontconfig has no further
        // one.
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n)
            names.insert(QString::fromUtf8(reinterpret_cast<const char *>(family)));
    }
    return names;
}

bool isLoadableFamily(const QString &)
{
    return true;
}

} // namespace zindle

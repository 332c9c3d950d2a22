#include "fontfamilies.h"

#include "familynameindex.h"

#include <QFontDatabase>
#include <QSet>
#include <fontconfig/fontconfig.h>
#include <memory>

namespace zindle {

namespace {

// Every name that some installed font gives as one of its families.
QSet<QString> fontconfigFamilyNames()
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
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n)
            names.insert(QString::fromUtf8(reinterpret_cast<const char *>(family)));
    }
    return names;
}

} // namespace

QString familyOfListedName(const QString &name)
{
    // Qt appends the foundry as " [foundry]"; a family's own name ends in "]"
    // only in that form.
    if (!name.endsWith(u']'))
        return name;
    const qsizetype open = name.lastIndexOf(QStringLiteral(" ["));
    return open > 0 ? name.left(open) : name;
}

QStringList installedFamilies()
{
    QStringList families;
    QSet<QString> seen;
    const QSet<QString> known = fontconfigFamilyNames();
    const QStringList listed = QFontDatabase::families();
    for (const QString &name : listed) {
        const QString family = familyOfListedName(name);
        if (known.contains(family) && !seen.contains(family)) {
            seen.insert(family);
            families.append(family);
        }
    }
    return families;
}

QString savedFontFamily(const QString &saved, const QStringList &installedFamilies)
{
    const QString family = familyOfListedName(saved);
    if (family != saved && TFamilyNameIndex(installedFamilies).contains(family))
        return family;
    return saved;
}

} // namespace zindle

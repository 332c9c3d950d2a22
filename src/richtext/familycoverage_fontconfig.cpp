// The installed families' characters as fontconfig reads each font file.
#include "familycharacters.h"
#include "familycoverage.h"

#include <QString>
#include <array>
#include <fontconfig/fontconfig.h>
#include <unordered_map>
#include <vector>

namespace zindle {

namespace {

// Gives back the one reference that each TCharSetPtr holds; the set itself is freed with its last
// reference.
struct TCharSetRelease
{
    void operator()(FcCharSet *set) const { FcCharSetDestroy(set); }
};
using TCharSetPtr = std::unique_ptr<FcCharSet, TCharSetRelease>;

// Keeps the intersection and the union of the files' character sets. Files with {A, B} and {B, C}
// leave B in FEvery and A, B and C in FSome.
class TFontconfigCharacters final : public TFamilyCharacters
{
public:
    // The character sets of the family's files; there is at least one.
    explicit TFontconfigCharacters(const std::vector<TCharSetPtr> &files)
        : FEvery(FcCharSetCopy(files.front().get()))
        , FSome(FcCharSetCopy(files.front().get()))
    {
        // Fontconfig gives null when it cannot allocate a set. The loop then ends, so that no null
        // set goes into the next call, and the lookups below answer false for a null set.
        for (std::size_t i = 1; i < files.size() && FEvery && FSome; ++i) {
            FEvery.reset(FcCharSetIntersect(FEvery.get(), files[i].get()));
            FSome.reset(FcCharSetUnion(FSome.get(), files[i].get()));
        }
    }

    bool inEveryFile(char32_t c) const override
    {
        return FEvery && FcCharSetHasChar(FEvery.get(), FcChar32(c));
    }

    bool inSomeFile(char32_t c) const override
    {
        return FSome && FcCharSetHasChar(FSome.get(), FcChar32(c));
    }

    void forEachInSomeFile(const std::function<bool(char32_t)> &visit) const override
    {
        if (!FSome)
            return;
        std::array<FcChar32, FC_CHARSET_MAP_SIZE> map {};
        FcChar32 next = 0;
        // A page is 256 characters, given as its first character and a map of eight 32-bit words.
        // The next variable carries the position from call to call, so nothing else may change it.
        for (FcChar32 page = FcCharSetFirstPage(FSome.get(), map.data(), &next);
             page != FC_CHARSET_DONE; page = FcCharSetNextPage(FSome.get(), map.data(), &next)) {
            for (int word = 0; word < FC_CHARSET_MAP_SIZE; ++word) {
                for (int bit = 0; bit < 32; ++bit) {
                    // On page 0x0400, bit 1 of word 2 is 0x0400 + 2 * 32 + 1 = 0x0441. A false
                    // answer from visit ends the whole walk, not just this page.
                    if ((map[std::size_t(word)] >> bit & 1u)
                        && !visit(char32_t(page + FcChar32(word) * 32 + FcChar32(bit))))
                        return;
                }
            }
        }
    }

private:
    TCharSetPtr FEvery;
    TCharSetPtr FSome;
};

} // namespace

struct TFamilyCoverage::TFiles
{
    // Case-folded family name: the character set of each file that gives it.
    std::unordered_map<QString, std::vector<TCharSetPtr>> charSets;
};

TFamilyCoverage::TFamilyCoverage()
    : FFiles(std::make_unique<TFiles>())
{
    // An empty pattern matches every font; the object set names the properties to be listed for
    // each.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_CHARSET, nullptr), FcObjectSetDestroy);
    if (!pattern || !objects)
        return;
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontList(nullptr, pattern.get(), objects.get()), FcFontSetDestroy);
    if (!fonts)
        return;
    for (int i = 0; i < fonts->nfont; ++i) {
        FcCharSet *charSet = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &charSet) != FcResultMatch)
            continue;
        FcChar8 *family = nullptr;
        for (int n = 0; FcPatternGetString(fonts->fonts[i], FC_FAMILY, n, &family) == FcResultMatch;
             ++n) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(family));
            // The set belongs to the font's pattern, which goes when the constructor ends, so each
            // entry takes its own reference. A font with several family names is entered under
            // each of them.
            FFiles->charSets[name.toCaseFolded()].emplace_back(FcCharSetCopy(charSet));
        }
    }
}

TFamilyCoverage::~TFamilyCoverage() = default;

std::shared_ptr<const TFamilyCharacters> TFamilyCoverage::readCharacters(
    const QString &family) const
{
    const auto files = FFiles->charSets.find(family.toCaseFolded());
    // The empty list is ruled out as well because TFontconfigCharacters takes the first file
    // without asking.
    if (files == FFiles->charSets.end() || files->second.empty())
        return nullptr;
    return std::make_shared<TFontconfigCharacters>(files->second);
}

} // namespace zindle

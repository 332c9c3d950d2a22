// The installed families' characters as GDI gives them: the Unicode ranges
// of the face GDI draws the family's regular style with.
//
// GDI reports the characters of the Basic Multilingual Plane only, and a
// symbol face's characters where its symbol encoding puts them (the private
// use area from U+F020), so a symbol face claims no letter. Windows draws a
// family's styles from one face each and Qt picks the regular one for the
// font lists, so that face stands for every file of the family.
#include "familycharacters.h"
#include "familycoverage.h"
#include "familynames.h"
#include "selectedfont_windows.h"

#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

namespace zindle {

namespace {

// Sorted ranges of characters, first and last of each.
using TRanges = std::vector<std::pair<char32_t, char32_t>>;

class TGdiCharacters final : public TFamilyCharacters
{
public:
    explicit TGdiCharacters(TRanges ranges)
        : FRanges(std::move(ranges))
    { }

    bool inEveryFile(char32_t c) const override { return contains(c); }
    bool inSomeFile(char32_t c) const override { return contains(c); }

    void forEachInSomeFile(const std::function<bool(char32_t)> &visit) const override
    {
        for (const auto &[first, last] : FRanges) {
            for (char32_t c = first; c <= last; ++c) {
                if (!visit(c))
                    return;
            }
        }
    }

private:
    bool contains(char32_t c) const
    {
        const auto after = std::upper_bound(FRanges.begin(), FRanges.end(), c,
            [](char32_t value, const std::pair<char32_t, char32_t> &range) {
                return value < range.first;
            });
        return after != FRanges.begin() && c <= std::prev(after)->second;
    }

    TRanges FRanges;
};

// The face GDI selected for the name, in its own spelling.
QString selectedFace(HDC dc)
{
    std::wstring face(LF_FACESIZE, L'\0');
    const int length = GetTextFaceW(dc, int(face.size()), face.data());
    if (length <= 0)
        return {};
    face.resize(std::size_t(length));
    while (!face.empty() && face.back() == L'\0')
        face.pop_back();
    return QString::fromStdWString(face);
}

TRanges unicodeRanges(HDC dc)
{
    const DWORD size = GetFontUnicodeRanges(dc, nullptr);
    if (size < sizeof(GLYPHSET))
        return {};
    std::vector<char> buffer(size);
    auto *glyphs = reinterpret_cast<GLYPHSET *>(buffer.data());
    glyphs->cbThis = size;
    if (GetFontUnicodeRanges(dc, glyphs) == 0)
        return {};
    TRanges ranges;
    ranges.reserve(glyphs->cRanges);
    for (DWORD i = 0; i < glyphs->cRanges; ++i) {
        const WCRANGE &range = glyphs->ranges[i];
        if (range.cGlyphs == 0)
            continue;
        const char32_t first = range.wcLow;
        ranges.emplace_back(first, first + range.cGlyphs - 1);
    }
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

} // namespace

struct TFamilyCoverage::TFiles
{
    HDC dc = nullptr;
};

TFamilyCoverage::TFamilyCoverage()
    : FFiles(std::make_unique<TFiles>())
{
    FFiles->dc = CreateCompatibleDC(nullptr);
}

TFamilyCoverage::~TFamilyCoverage()
{
    if (FFiles->dc)
        DeleteDC(FFiles->dc);
}

std::shared_ptr<const TFamilyCharacters> TFamilyCoverage::readCharacters(
    const QString &family) const
{
    // GDI takes a face name of at most 31 characters; a longer one is no
    // family it could draw.
    if (!FFiles->dc || family.isEmpty() || family.size() >= LF_FACESIZE)
        return nullptr;
    // Measuring a sample loads Qt's face of the family.
    if (!isLoadableFamily(family))
        return nullptr;
    const TSelectedFont font(FFiles->dc, family.toStdWString());
    // A name GDI does not know gets another face in its place.
    if (!font.isSelected() || selectedFace(FFiles->dc).compare(family, Qt::CaseInsensitive) != 0)
        return nullptr;
    return std::make_shared<TGdiCharacters>(unicodeRanges(FFiles->dc));
}

} // namespace zindle

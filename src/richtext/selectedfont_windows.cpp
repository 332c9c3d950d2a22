/*
 * Makes a font for the family and holds it selected until destruction.
 */
#include "selectedfont_windows.h"

namespace zindle {

TSelectedFont::TSelectedFont(HDC dc, const std::wstring &family)
    : FDc(dc)
{
    LOGFONTW font {};
    font.lfHeight = -16;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    FFont = CreateFontIndirectW(&font);
    if (FFont)
        FPrevious = SelectObject(FDc, FFont);
}

TSelectedFont::~TSelectedFont()
{
    // The previous object goes back first, as a font should not be deleted while selected.
    if (FPrevious)
        SelectObject(FDc, FPrevious);
    if (FFont)
        DeleteObject(FFont);
}

} // namespace zindle

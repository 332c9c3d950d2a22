// A family's regular face selected into a GDI device context, for the
// Windows units that ask GDI about the face it draws a family with.
#pragma once

#include <string>
#include <windows.h>

namespace zindle {

// While it lives, the face GDI draws the family with is selected into dc.
class TSelectedFont final
{
public:
    TSelectedFont(HDC dc, const std::wstring &family);
    ~TSelectedFont();
    TSelectedFont(const TSelectedFont &) = delete;
    TSelectedFont &operator=(const TSelectedFont &) = delete;

    bool isSelected() const { return FPrevious != nullptr; }

private:
    HDC FDc;
    HFONT FFont = nullptr;
    HGDIOBJ FPrevious = nullptr;
};

} // namespace zindle

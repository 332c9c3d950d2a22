// The keys of the settings file "ZoroDad.ini", with their sections and
// defaults, in one table: the reader and the writer take them from here.
#pragma once

namespace zindle {

inline constexpr char kFileName[] = "ZoroDad.ini";

struct TIntegerKey
{
    const char *section;
    const char *name;
    int defaultValue;
};

inline constexpr char kFontsSection[] = "SelectedFonts";
inline constexpr char kOptionsSection[] = "ZoroDad";

// The number of saved font names.
inline constexpr TIntegerKey kNumFonts { kFontsSection, "numfonts", 0 };
// Name i is stored under this prefix followed by i in decimal, from 0; a
// missing name reads as the empty text.
inline constexpr char kFontNamePrefix[] = "fntName";

inline constexpr TIntegerKey kFontSize { kOptionsSection, "FontSize", 10 };
// Its default is not fixed: a missing "MinFontSize" takes the "FontSize"
// just read. The value here stands only for a file with neither key.
inline constexpr TIntegerKey kMinFontSize { kOptionsSection, "MinFontSize",
    kFontSize.defaultValue };
inline constexpr TIntegerKey kSizeType { kOptionsSection, "SizeType", 0 };
inline constexpr TIntegerKey kCaseType { kOptionsSection, "CaseType", 0 };
inline constexpr TIntegerKey kCycleType { kOptionsSection, "CycleType", 0 };

// A damaged file may claim any number of fonts; no machine has more
// installed than this, so reading never makes a list longer.
inline constexpr int kMaxFontNames = 65536;

// The longest name a font family can have: a font's name table stores each
// string with a 16-bit byte count, in UTF-16, so 32767 UTF-16 units at most.
// A longer stored name cannot be a font and reads as damaged (empty), so no
// row ever has to measure or draw megabytes of text.
inline constexpr int kMaxFontNameLength = 32767;

} // namespace zindle

// The layout of the file version note that the build embeds into the program.
//
// Linux executables carry no version resource, so the build places one ELF
// note into the executable itself. It holds the four 16-bit parts of the file
// version packed the way the fixed file information packs them: part 1 in the
// high and part 2 in the low half of the first 32-bit word, parts 3 and 4 in
// the second. The words are stored in the file's own byte order, like every
// other field of the ELF file. versionnote.cpp writes the note into a note
// section of its own; fileversion.cpp looks for it by name, type and size in
// every note section. Both take the layout from here.
#pragma once

#include <cstdint>

namespace zindle {

// The note's owner name; namesz counts the terminating zero.
inline constexpr char kVersionNoteName[] = "Zindle";
inline constexpr std::uint32_t kVersionNoteNameSize = sizeof(kVersionNoteName);
// The note type within the "Zindle" name space.
inline constexpr std::uint32_t kVersionNoteType = 1;
// Two 32-bit words: the file version's most and least significant halves.
inline constexpr std::uint32_t kVersionNoteDescSize = 8;

} // namespace zindle

// The file version note linked into the program (see versionnote.h).
//
// The version parts come from the build as ZINDLE_VERSION_PART1..4; the test
// build compiles this same file with other values to make its fixtures. The
// note is marked used so that the compiler keeps an object that no code
// refers to, and it is linked as an object file rather than from a static
// library, where an unreferenced member would be dropped.
#include "versionnote.h"

#include <cstdint>

#if !defined(ZINDLE_VERSION_PART1) || !defined(ZINDLE_VERSION_PART2)                               \
    || !defined(ZINDLE_VERSION_PART3) || !defined(ZINDLE_VERSION_PART4)
#error "The build must define ZINDLE_VERSION_PART1 to ZINDLE_VERSION_PART4"
#endif

namespace zindle {

namespace {

static_assert(ZINDLE_VERSION_PART1 >= 0 && ZINDLE_VERSION_PART1 <= 0xFFFF, "part 1 is 16 bits");
static_assert(ZINDLE_VERSION_PART2 >= 0 && ZINDLE_VERSION_PART2 <= 0xFFFF, "part 2 is 16 bits");
static_assert(ZINDLE_VERSION_PART3 >= 0 && ZINDLE_VERSION_PART3 <= 0xFFFF, "part 3 is 16 bits");
static_assert(ZINDLE_VERSION_PART4 >= 0 && ZINDLE_VERSION_PART4 <= 0xFFFF, "part 4 is 16 bits");

// An ELF note: three 32-bit header words, then the name and the descriptor,
// each padded to a multiple of four bytes.
struct TVersionNote
{
    std::uint32_t namesz;
    std::uint32_t descsz;
    std::uint32_t type;
    char name[(kVersionNoteNameSize + 3) / 4 * 4];
    std::uint32_t desc[kVersionNoteDescSize / 4];
};

static_assert(
    sizeof(TVersionNote) == 12 + (kVersionNoteNameSize + 3) / 4 * 4 + kVersionNoteDescSize,
    "no hidden padding");

constexpr std::uint32_t versionWord(unsigned high, unsigned low)
{
    return (std::uint32_t(high) << 16) | std::uint32_t(low);
}

constexpr char kPaddedName[sizeof(TVersionNote::name)]
    = { 'Z', 'i', 'n', 'd', 'l', 'e', '\0', '\0' };

constexpr bool paddedNameMatches()
{
    for (std::uint32_t i = 0; i < kVersionNoteNameSize; ++i) {
        if (kPaddedName[i] != kVersionNoteName[i])
            return false;
    }
    return true;
}

static_assert(paddedNameMatches(), "the note's name is the one the reader looks for");

// Internal linkage is enough: "used" keeps the object, and a section whose
// name starts with ".note" is a note section, which the reader searches.
__attribute__((section(".note.zindle.version"), used, aligned(4))) const TVersionNote versionNote
    = { kVersionNoteNameSize, kVersionNoteDescSize, kVersionNoteType,
          { kPaddedName[0], kPaddedName[1], kPaddedName[2], kPaddedName[3], kPaddedName[4],
              kPaddedName[5], kPaddedName[6], kPaddedName[7] },
          { versionWord(ZINDLE_VERSION_PART1, ZINDLE_VERSION_PART2),
              versionWord(ZINDLE_VERSION_PART3, ZINDLE_VERSION_PART4) } };

} // namespace

} // namespace zindle

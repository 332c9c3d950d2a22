#include "repeatedsizes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <unordered_map>
#include <utility>

namespace {

using TSetCharSize = FT_Error (*)(FT_Face, FT_F26Dot6, FT_F26Dot6, FT_UInt, FT_UInt);

// A size request as FT_Set_Char_Size takes it.
struct TSizeRequest
{
    FT_F26Dot6 width;
    FT_F26Dot6 height;
    FT_UInt horizontalDpi;
    FT_UInt verticalDpi;

    bool operator==(const TSizeRequest &) const = default;
};

// The last request that reached FreeType for a face, and the size it left.
struct TGrantedSize
{
    TSizeRequest request;
    FT_Size size;
    FT_Size_Metrics metrics;
};

bool sameMetrics(const FT_Size_Metrics &a, const FT_Size_Metrics &b)
{
    return a.x_ppem == b.x_ppem && a.y_ppem == b.y_ppem && a.x_scale == b.x_scale
        && a.y_scale == b.y_scale && a.ascender == b.ascender && a.descender == b.descender
        && a.height == b.height && a.max_advance == b.max_advance;
}

// FreeType's own definition, which this one hides, and whether skipping may
// happen at all in this process.
struct TFreeType
{
    TSetCharSize setCharSize;
    bool skippingAllowed;
};

// The FreeType the program runs with, which may be older than the one it was
// built against.
bool restoresControlValuesAfterEachGlyph()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != FT_Err_Ok)
        return false;
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(library, &major, &minor, &patch);
    FT_Done_FreeType(library);
    return std::pair(major, minor)
        >= std::pair(ZINDLE_FREETYPE_FLOOR_MAJOR, ZINDLE_FREETYPE_FLOOR_MINOR);
}

TFreeType resolveFreeType()
{
    // The next definition in the order in which the dynamic linker looks up
    // a name: FreeType's own. Without it no face could ever be sized.
    const auto setCharSize = reinterpret_cast<TSetCharSize>(dlsym(RTLD_NEXT, "FT_Set_Char_Size"));
    if (!setCharSize) {
        const char *reason = dlerror();
        std::fprintf(stderr,
            "FreeType's FT_Set_Char_Size was not found (%s); no text could be drawn.\n",
            reason ? reason : "no library defines it");
        std::abort();
    }
    const bool switchedOff = !qEnvironmentVariableIsEmpty(zindle::kEverySizeRequestVariable);
    return { setCharSize, !switchedOff && restoresControlValuesAfterEachGlyph() };
}

const TFreeType &freeType()
{
    static const TFreeType resolved = resolveFreeType();
    return resolved;
}

// Resolved as the program starts, so that a missing definition stops it
// there and then instead of failing every size request later.
[[maybe_unused]] const bool gResolvedAtStart = (freeType(), true);

std::atomic<bool> gSkipping { true };
std::atomic<qint64> gSkipped { 0 };

// Qt keeps its FreeType faces per thread, so that a face is only ever sized
// on the thread that made it. A face that FreeType freed may leave its entry
// behind, and another face may later have its address: the entry is trusted
// only while the face's size object and metrics are still the ones it left,
// which also covers a size set by any other call than this one. Entries of
// freed faces are dropped wholesale once there are more than a program has
// faces open.
constexpr std::size_t kMostFaces = 256;
thread_local std::unordered_map<FT_Face, TGrantedSize> tGranted;

bool isFaceAt(FT_Face face, const TSizeRequest &request)
{
    const auto granted = tGranted.find(face);
    return granted != tGranted.end() && granted->second.request == request
        && granted->second.size == face->size
        && sameMetrics(granted->second.metrics, face->size->metrics);
}

void remember(FT_Face face, const TSizeRequest &request)
{
    if (tGranted.size() >= kMostFaces && !tGranted.contains(face))
        tGranted.clear();
    tGranted[face] = { request, face->size, face->size->metrics };
}

} // namespace

extern "C" Q_DECL_EXPORT FT_Error FT_Set_Char_Size(
    FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height, FT_UInt horizontalDpi, FT_UInt verticalDpi)
{
    const TFreeType &freetype = freeType();
    const TSizeRequest request { width, height, horizontalDpi, verticalDpi };
    const bool skipping = freetype.skippingAllowed && gSkipping.load(std::memory_order_relaxed);
    if (skipping && face && face->size && isFaceAt(face, request)) {
        gSkipped.fetch_add(1, std::memory_order_relaxed);
        return FT_Err_Ok;
    }
    const FT_Error error = freetype.setCharSize(face, width, height, horizontalDpi, verticalDpi);
    if (!freetype.skippingAllowed || !face)
        return error;
    if (error == FT_Err_Ok && face->size)
        remember(face, request);
    else
        tGranted.erase(face);
    return error;
}

namespace zindle {

void setRepeatedSizeRequestsSkipped(bool skipped)
{
    gSkipping.store(skipped, std::memory_order_relaxed);
}

bool repeatedSizeRequestsSkippable()
{
    return freeType().skippingAllowed;
}

qint64 skippedSizeRequests()
{
    return gSkipped.load(std::memory_order_relaxed);
}

} // namespace zindle

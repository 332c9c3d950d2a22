#include "repeatedsizes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <atomic>
#include <dlfcn.h>
#include <unordered_map>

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

std::atomic<bool> gSkipping { true };
std::atomic<qint64> gSkipped { 0 };

// Qt keeps its FreeType faces per thread, so that a face is only ever sized
// on the thread that made it. A face that FreeType freed may leave its entry
// behind, and another face may later have its address: the entry is trusted
// only while the face's size object and metrics are still the ones it left,
// which also covers a size set by any other call than this one.
thread_local std::unordered_map<FT_Face, TGrantedSize> tGranted;

bool isFaceAt(FT_Face face, const TSizeRequest &request)
{
    const auto granted = tGranted.find(face);
    return granted != tGranted.end() && granted->second.request == request
        && granted->second.size == face->size
        && sameMetrics(granted->second.metrics, face->size->metrics);
}

TSetCharSize freetypeSetCharSize()
{
    // The definition this one hides: FreeType's own, next in the order in
    // which the dynamic linker looks up a name.
    static const auto setCharSize
        = reinterpret_cast<TSetCharSize>(dlsym(RTLD_NEXT, "FT_Set_Char_Size"));
    return setCharSize;
}

} // namespace

extern "C" Q_DECL_EXPORT FT_Error FT_Set_Char_Size(
    FT_Face face, FT_F26Dot6 width, FT_F26Dot6 height, FT_UInt horizontalDpi, FT_UInt verticalDpi)
{
    const TSizeRequest request { width, height, horizontalDpi, verticalDpi };
    if (face && face->size && gSkipping.load(std::memory_order_relaxed)
        && isFaceAt(face, request)) {
        gSkipped.fetch_add(1, std::memory_order_relaxed);
        return FT_Err_Ok;
    }
    const TSetCharSize setCharSize = freetypeSetCharSize();
    if (!setCharSize)
        return FT_Err_Invalid_Library_Handle;
    const FT_Error error = setCharSize(face, width, height, horizontalDpi, verticalDpi);
    if (error == FT_Err_Ok && face && face->size)
        tGranted[face] = { request, face->size, face->size->metrics };
    else if (face)
        tGranted.erase(face);
    return error;
}

namespace zindle {

void setRepeatedSizeRequestsSkipped(bool skipped)
{
    gSkipping.store(skipped, std::memory_order_relaxed);
}

qint64 skippedSizeRequests()
{
    return gSkipped.load(std::memory_order_relaxed);
}

} // namespace zindle

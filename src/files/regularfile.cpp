#include "regularfile.h"

// What the file is on either system; opening, reading and closing are each
// system's own (regularfile_posix.cpp, regularfile_windows.cpp).

namespace zindle {

TRegularFile::TRegularFile(int descriptor, qint64 size)
    : FDescriptor(descriptor)
    , FSize(size)
{ }

TRegularFile::TRegularFile(TRegularFile &&other) noexcept
    : FDescriptor(other.FDescriptor)
    , FSize(other.FSize)
{
    other.FDescriptor = -1;
}

} // namespace zindle

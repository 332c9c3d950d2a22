/*
 * Reads the file into a buffer sized from its opening size and grown, if need be, to at most one
 * byte past maxBytes.
 */
#include "readregularfile.h"

#include "regularfile.h"

namespace zindle {

std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes)
{
    std::optional<TRegularFile> file = TRegularFile::open(fileName);
    if (!file || file->size() > maxBytes)
        return std::nullopt;
    // The size is checked again while reading: the file may grow meanwhile.
    const qsizetype limit = qsizetype(maxBytes) + 1;
    // The spare byte lets an unchanged file reach its end without a resize; an empty file gets one
    // byte, so doubling works.
    QByteArray data(qMin<qsizetype>(qsizetype(file->size()) + 1, limit), Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < limit) {
        if (filled == data.size())
            data.resize(qMin(data.size() * 2, limit));
        const qint64 got = file->read(data.data() + filled, data.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += qsizetype(got);
    }
    // With maxBytes 10, an eleventh byte ends up here.
    if (filled > maxBytes)
        return std::nullopt;
    data.truncate(filled);
    return data;
}

} // namespace zindle

#include "replacefile.h"

#include "newfile.h"

#include <memory>
#include <vector>

namespace zindle {

std::optional<TReplaceFailure> replaceRefusal(const QString &path, TLinkReach reach)
{
    return TNewFile::make()->resolve(path, reach);
}

std::optional<TReplaceFailure> replaceFile(
    const QString &path, const QByteArray &bytes, TLinkReach reach)
{
    if (std::optional<TReplaceFilesFailure> failure = replaceFiles({ path }, { bytes }, reach))
        return failure->failure;
    return std::nullopt;
}

std::optional<TReplaceFilesFailure> replaceFiles(
    const QStringList &paths, const QList<QByteArray> &contents, TLinkReach reach)
{
    std::vector<std::unique_ptr<TNewFile>> files;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        TNewFile &file = *files.emplace_back(TNewFile::make());
        if (std::optional<TReplaceFailure> failure = file.resolve(paths.at(i), reach))
            return TReplaceFilesFailure { i, *failure };
        if (std::optional<TReplaceFailure> failure = file.write(contents.at(i)))
            return TReplaceFilesFailure { i, *failure };
    }
    // One file is renamed over the earlier one; of several, each earlier
    // file is kept until the last new file is in place, so that a refused
    // step can put them back.
    const bool several = files.size() > 1;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::optional<TReplaceFailure> failure = files.at(i)->putInPlace(several)) {
            for (std::size_t j = i; j-- > 0;)
                files.at(j)->takeBack();
            return TReplaceFilesFailure { qsizetype(i), *failure };
        }
    }
    return std::nullopt;
}

} // namespace zindle

#include "pastedcharacters.h"

#include "pastedtext.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace zindle {

bool isObjectMark(QChar c)
{
    switch (c.unicode()) {
    case 0x0000:
    case 0xFDD0:
    case 0xFDD1:
    case QChar::ObjectReplacementCharacter:
        return true;
    default:
        return false;
    }
}

bool appendPastedCharacters(QString &out, QStringView text)
{
    // The text goes in as whole pieces between object marks: a character
    // at a time would make the reading of a long paste slow.
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isObjectMark(text[i]))
            continue;
        const QStringView piece = text.sliced(from, i - from);
        from = i + 1;
        const qsizetype room = kMaxPastedCharacters - out.size();
        if (piece.size() < room) {
            out.append(piece);
            continue;
        }
        // The piece fills the room: a high surrogate in its last place would
        // be parted from its low one.
        const qsizetype kept = room > 0 && piece[room - 1].isHighSurrogate() ? room - 1 : room;
        out.append(piece.first(std::max<qsizetype>(kept, 0)));
        if (kept < piece.size())
            return false;
    }
    return true;
}

namespace {

// Where the first count code points of text end, in UTF-16 units.
qsizetype unitsOfCodePoints(QStringView text, qsizetype count)
{
    qsizetype i = 0;
    for (; i < text.size() && count > 0; --count)
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                              : 1;
    return i;
}

// The runs shortened by the left-out ranges of the text, given in order.
std::vector<TPastedRun> runsWithout(
    const std::vector<TPastedRun> &runs, const std::vector<std::pair<qsizetype, qsizetype>> &gone)
{
    std::vector<TPastedRun> kept;
    qsizetype start = 0;
    std::size_t next = 0;
    for (const TPastedRun &run : runs) {
        const qsizetype end = start + run.length;
        qsizetype length = run.length;
        for (std::size_t i = next; i < gone.size() && gone[i].first < end; ++i) {
            length -= std::min(end, gone[i].second) - std::max(start, gone[i].first);
            if (gone[i].second <= end)
                next = i + 1;
        }
        if (length > 0)
            kept.push_back({ length, run.format });
        start = end;
    }
    return kept;
}

} // namespace

bool boundCharacterLengths(QString &text, std::vector<TPastedRun> &runs)
{
    // A character of more code points than the bound takes more UTF-16
    // units too: only such characters are counted in code points.
    std::vector<std::pair<qsizetype, qsizetype>> gone;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0;
         start = end, end = characters.toNextBoundary()) {
        if (end - start <= kMaxCharacterCodePoints)
            continue;
        const qsizetype keptEnd = start
            + unitsOfCodePoints(
                QStringView(text).sliced(start, end - start), kMaxCharacterCodePoints);
        if (keptEnd < end)
            gone.emplace_back(keptEnd, end);
    }
    if (gone.empty())
        return false;
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (const auto &[goneFrom, goneTo] : gone) {
        kept.append(QStringView(text).sliced(from, goneFrom - from));
        from = goneTo;
    }
    kept.append(QStringView(text).sliced(from));
    text = std::move(kept);
    runs = runsWithout(runs, gone);
    return true;
}

} // namespace zindle

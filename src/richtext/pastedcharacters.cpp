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

// Where each of the first count code points of text ends, in UTF-16 units:
// ends[k] is the end of the first k (ends[0] is 0).
std::vector<qsizetype> codePointEnds(QStringView text, qsizetype count)
{
    std::vector<qsizetype> ends { 0 };
    for (qsizetype i = 0; i < text.size() && qsizetype(ends.size()) <= count;) {
        i += text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                              : 1;
        ends.push_back(i);
    }
    return ends;
}

// The code point at from, or nothing at the text's end.
QStringView codePointAt(QStringView text, qsizetype from)
{
    if (from >= text.size())
        return {};
    const bool pair
        = text[from].isHighSurrogate() && from + 1 < text.size() && text[from + 1].isLowSurrogate();
    return text.sliced(from, pair ? 2 : 1);
}

// Whether kept, followed by next, ends a character where it ends. Whether
// it does depends on what follows: a zero-width joiner, a prepended mark or
// a Hangul leading consonant at its end joins it to the next character.
bool endsACharacter(QStringView kept, QStringView next)
{
    if (next.isEmpty())
        return true;
    QString probe;
    probe.reserve(kept.size() + next.size());
    probe.append(kept).append(next);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, probe);
    finder.setPosition(kept.size());
    return finder.isAtBoundary();
}

// The range left out of one character too long: [from, to) of the text.
struct TLeftOutRange
{
    qsizetype from = 0;
    qsizetype to = 0;
};

// What stays of the character [start, end), followed by next: its longest
// beginning within the bound that stays a character of its own; failing
// that (a run of prepended marks before its letter), its beginning and its
// last code point; failing that, nothing.
TLeftOutRange leftOutOf(QStringView text, qsizetype start, qsizetype end, QStringView next)
{
    const QStringView character = text.sliced(start, end - start);
    const std::vector<qsizetype> ends = codePointEnds(character, kMaxCharacterCodePoints);
    constexpr auto kMost = std::size_t(kMaxCharacterCodePoints);
    for (std::size_t count = kMost; count > 0; --count) {
        if (endsACharacter(character.first(ends[count]), next))
            return { start + ends[count], end };
    }
    const qsizetype lastSize = character.size() >= 2 && character.back().isLowSurrogate()
            && character[character.size() - 2].isHighSurrogate()
        ? 2
        : 1;
    const QStringView last = character.last(lastSize);
    for (std::size_t count = kMost; count-- > 0;) {
        QString kept = character.first(ends[count]).toString();
        kept.append(last);
        if (endsACharacter(kept, next))
            return { start + ends[count], end - lastSize };
    }
    return { start, end };
}

// The runs shortened by the left-out ranges of the text, given in order.
std::vector<TPastedRun> runsWithout(
    const std::vector<TPastedRun> &runs, const std::vector<TLeftOutRange> &gone)
{
    std::vector<TPastedRun> kept;
    qsizetype start = 0;
    std::size_t next = 0;
    for (const TPastedRun &run : runs) {
        const qsizetype end = start + run.length;
        qsizetype length = run.length;
        for (std::size_t i = next; i < gone.size() && gone[i].from < end; ++i) {
            length -= std::max<qsizetype>(
                0, std::min(end, gone[i].to) - std::max(start, gone[i].from));
            if (gone[i].to <= end)
                next = i + 1;
        }
        if (length > 0)
            kept.push_back({ length, run.format });
        start = end;
    }
    return kept;
}

// One pass over the text: each character longer than the bound is cut.
// True when one was.
bool cutLongCharacters(QString &text, std::vector<TPastedRun> &runs)
{
    // A character of more code points than the bound takes more UTF-16
    // units too: only such characters are counted in code points.
    std::vector<std::pair<qsizetype, qsizetype>> longOnes;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0;
         start = end, end = characters.toNextBoundary()) {
        if (end - start > kMaxCharacterCodePoints
            && codePointEnds(QStringView(text).sliced(start, end - start), kMaxCharacterCodePoints)
                    .back()
                < end - start)
            longOnes.emplace_back(start, end);
    }
    if (longOnes.empty())
        return false;
    // From the last one back, so that what follows each cut is known: the
    // text after it, or, where the next character went whole, what follows
    // that one.
    std::vector<TLeftOutRange> gone(longOnes.size());
    qsizetype nextFollowing = text.size();
    for (std::size_t i = longOnes.size(); i-- > 0;) {
        const auto [start, end] = longOnes[i];
        const bool nextWentWhole = i + 1 < longOnes.size() && longOnes[i + 1].first == end
            && gone[i + 1].from == end && gone[i + 1].to == longOnes[i + 1].second;
        const qsizetype following = nextWentWhole ? nextFollowing : end;
        gone[i] = leftOutOf(text, start, end, codePointAt(text, following));
        nextFollowing = following;
    }
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (const TLeftOutRange &range : gone) {
        kept.append(QStringView(text).sliced(from, range.from - from));
        from = range.to;
    }
    kept.append(QStringView(text).sliced(from));
    text = std::move(kept);
    runs = runsWithout(runs, gone);
    return true;
}

} // namespace

bool boundCharacterLengths(QString &text, std::vector<TPastedRun> &runs)
{
    // A cut keeps a character apart from the next one where it can; where a
    // character had to go whole, the two beside it may join, and are cut in
    // another pass.
    bool cut = false;
    while (cutLongCharacters(text, runs))
        cut = true;
    return cut;
}

} // namespace zindle

/*
 * Builds texts of an exact length in user-perceived characters by repeating a fixed pattern of
 * words; the public functions differ only in the pattern they hand to one shared helper.
 */
#include "benchtext.h"

#include "graphemes.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

// pattern repeated until the text holds n user-perceived characters; the
// last repeat is cut between two characters, never inside one.
QString repeated(const QString &pattern, qsizetype n)
{
    const std::vector<qsizetype> starts = graphemeStarts(pattern);
    // The last entry is the pattern's end, not another character's start, hence one less.
    const qsizetype perPattern = qsizetype(starts.size()) - 1;
    QString text;
    // Sized in UTF-16 units, which outnumber characters where accents combine; the extra pattern
    // covers rounding and the cut repeat.
    text.reserve(n * pattern.size() / perPattern + pattern.size());
    // With 55 characters per pattern and n = 120, left runs 120, 65, 10: two whole patterns, then
    // its first 10 characters.
    for (qsizetype left = n; left > 0; left -= perPattern)
        text.append(pattern.left(starts[std::size_t(std::min(left, perPattern))]));
    return text;
}

} // namespace

QString benchText(qsizetype n)
{
    static const QString pattern = u"Lorem ipsum dolor sit amet consectetur adipiscing elit "
                                   u"caf\u00E9 na\u00EFve re\u0301sume\u0301 "
                                   u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639"
                                   u"\u0627\u0644\u0645 "
                                   u"\u4F60\u597D\u4E16\u754C \u6587\u5B57 "_s;
    return repeated(pattern, n);
}

QString latinBenchText(qsizetype n)
{
    return repeated(u"Lorem ipsum dolor sit amet consectetur adipiscing elit "_s, n);
}

QString arabicBenchText(qsizetype n)
{
    // The closing space keeps a repeat's last word from joining the next one's first.
    return repeated(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 "
                    u"\u0643\u062A\u0627\u0628 \u062C\u0645\u064A\u0644 "_s,
        n);
}

} // namespace zindle

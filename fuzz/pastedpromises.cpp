/*
 * Checks the outcome of a paste in two separate steps: the text on its own, then the run lengths
 * added up against the size of that text.
 */
#include "pastedpromises.h"

#include "fuzzcheck.h"
#include "htmlfontstyle.h"
#include "pastedcharacters.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zindle::fuzz {

void requirePastedTextPromises(const QString &text)
{
    require(text.size() <= kMaxPastedCharacters, "no more than kMaxPastedCharacters",
        u"%1 characters"_s.arg(text.size()));
    // The report shows at most 2000 UTF-16 units; min is needed because first() must not be asked
    // for more than the text holds.
    require(std::none_of(text.cbegin(), text.cend(), isObjectMark), "no object mark",
        shown(text.first(std::min<qsizetype>(text.size(), 2000))));
    require(!hasLoneSurrogate(text), "no surrogate parted from its pair",
        shown(text.first(std::min<qsizetype>(text.size(), 2000))));
    const qsizetype longest = longestCharacterCodePoints(text);
    require(longest <= kMaxCharacterCodePoints, "no character over kMaxCharacterCodePoints",
        u"a character of %1 code points"_s.arg(longest));
}

void requirePastedRunPromises(const TPastedText &pasted)
{
    qsizetype covered = 0;
    for (const TPastedRun &run : pasted.runs) {
        require(run.length >= 1, "every run at least one character long");
        covered += run.length;
        const double points = run.format.points;
        // Zero passes as "no size". A NaN fails all three comparisons and so breaks the promise.
        require(points == 0 || (points >= kSmallestPastedPoints && points <= kLargestPastedPoints),
            "a run's size is none or within the size boxes' sizes",
            u"%1 pt"_s.arg(points, 0, 'g', 17));
    }
    // Runs of 2 and 3 cover a text of 5. An empty text needs an empty run list, as each run adds
    // at least 1.
    require(covered == pasted.text.size(), "the runs cover the text",
        u"runs cover %1 of %2 characters"_s.arg(covered).arg(pasted.text.size()));
}

} // namespace zindle::fuzz

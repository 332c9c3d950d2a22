#include "graphemes.h"

#include <QTextBoundaryFinder>

namespace zindle {

std::vector<qsizetype> graphemeStarts(const QString &text)
{
    std::vector<qsizetype> starts;
    if (text.isEmpty()) {
        starts.push_back(0);
        return starts;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // Offset 0 is a boundary; each toNextBoundary() then reaches the next
    // one, the last being text.size().
    qsizetype at = 0;
    while (at >= 0) {
        starts.push_back(at);
        at = finder.toNextBoundary();
    }
    return starts;
}

qsizetype countGraphemes(const QString &text)
{
    if (text.isEmpty())
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

} // namespace zindle

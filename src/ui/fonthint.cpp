/*
 * Decides from plain values whether and where a hint shows, and wraps its text. The memory one
 * decision returns is the input for the next.
 */
#include "fonthint.h"

#include <QFontMetrics>

namespace zindle {

TFontHintDecision decideFontHint(const TFontHintQuery &query, const TFontHintMemory &memory)
{
    if (!query.list || query.row < 0)
        return { false, QPoint(), memory };
    // With a text width of 100, a pointer at 120 still gets the hint and one at 121 does not.
    if (query.textWidth + kHintTextSlack < query.cursorX)
        return { false, QPoint(), memory };
    if (query.list == memory.list && query.row == memory.row)
        return { true, memory.pos, memory };
    return { true, query.hintPos, { query.list, query.row, query.hintPos } };
}

QStringList wrapHintText(const QString &text, const QFontMetrics &metrics, int maxWidth)
{
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '));
    for (const QString &word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // The check for an empty line keeps an overlong first word from leaving a blank line above
        // it.
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > maxWidth) {
            lines.append(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // The loop leaves the last line unstored; empty text thus gives one empty line.
    lines.append(line);
    return lines;
}

} // namespace zindle

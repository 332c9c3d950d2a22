#include "cssstrings.h"

#include <algorithm>

namespace zindle {

bool isCssSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

qsizetype cssStringEnd(QStringView css, qsizetype open)
{
    const QChar quote = css[open];
    for (qsizetype i = open + 1; i < css.size(); ++i) {
        if (css[i] == u'\\')
            ++i;
        else if (css[i] == quote)
            return i + 1;
    }
    return css.size();
}

qsizetype indexOutsideCssStrings(QStringView css, qsizetype from, QStringView characters)
{
    for (qsizetype i = from; i < css.size();) {
        const QChar c = css[i];
        if (c == u'"' || c == u'\'')
            i = cssStringEnd(css, i);
        else if (std::find(characters.begin(), characters.end(), c) != characters.end())
            return i;
        else
            ++i;
    }
    return css.size();
}

std::vector<QStringView> splitOutsideCssStrings(QStringView css, QChar separator)
{
    std::vector<QStringView> parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < css.size();) {
        const QChar c = css[i];
        if (c == u'"' || c == u'\'') {
            i = cssStringEnd(css, i);
            continue;
        }
        if (c == u'(')
            ++depth;
        else if (c == u')')
            depth = std::max(0, depth - 1);
        else if (c == separator && depth == 0) {
            parts.push_back(css.sliced(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    parts.push_back(css.sliced(start));
    return parts;
}

} // namespace zindle

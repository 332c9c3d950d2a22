/*
 * Helpers that turn fuzz input into a byte array, abort on a false condition, and scan UTF-16 text
 * for printing, lone surrogates or its longest grapheme.
 */
#include "fuzzcheck.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace zindle::fuzz {

QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    // The result points into data, so it must not outlive the caller's buffer.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

void require(bool holds, const char *promise, const QString &detail)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n%s\n", promise, qUtf8Printable(detail));
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

QString shown(QStringView text)
{
    // A tab becomes <0009>, and U+1F600 becomes its two halves, <d83d><de00>.
    QString out;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out.append(c);
        else
            out.append(u"<%1>"_s.arg(uint(c.unicode()), 4, 16, QChar(u'0')));
    }
    return out;
}

bool hasLoneSurrogate(QStringView text)
{
    // A pair advances i twice, so its low half is not taken for a lone one.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return true;
    }
    return false;
}

qsizetype longestCharacterCodePoints(const QString &text)
{
    qsizetype longest = 0;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary gives -1 past the end, so empty text yields 0.
    for (qsizetype start = 0, end = characters.toNextBoundary(); end > 0;
         start = end, end = characters.toNextBoundary()) {
        // Only a character of more units than the longest so far can be longer.
        if (end - start > longest)
            longest
                = std::max(longest, QStringView(text).sliced(start, end - start).toUcs4().size());
    }
    return longest;
}

} // namespace zindle::fuzz

#include "pastedcharacters.h"

#include "pastedtext.h"

#include <algorithm>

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

namespace {

// The code point that starts at i, and how many units it takes.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype *units)
{
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    }
    *units = 1;
    return text[i].unicode();
}

// How many combining marks text ends with, counted up to one past the bound.
qsizetype trailingMarks(QStringView text)
{
    qsizetype marks = 0;
    for (qsizetype end = text.size(); end > 0 && marks <= kMaxMarksInARow; ++marks) {
        const qsizetype start
            = end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate()
            ? end - 2
            : end - 1;
        qsizetype units = 0;
        if (!QChar::isMark(codePointAt(text, start, &units)))
            break;
        end = start;
    }
    return marks;
}

// Appends piece to out within kMaxPastedCharacters; false when it did not
// all fit.
bool appendWithinBound(QString &out, QStringView piece)
{
    const qsizetype room = kMaxPastedCharacters - out.size();
    if (piece.size() < room) {
        out.append(piece);
        return true;
    }
    // The piece fills the room: a high surrogate in its last place would be
    // parted from its low one.
    const qsizetype kept = room > 0 && piece[room - 1].isHighSurrogate() ? room - 1 : room;
    out.append(piece.first(std::max<qsizetype>(kept, 0)));
    return kept == piece.size();
}

} // namespace

TLeftOut appendPastedCharacters(QString &out, QStringView text)
{
    // The text goes in as whole pieces between the characters left out: a
    // character at a time would make the reading of a long paste slow.
    TLeftOut leftOut;
    qsizetype marks = trailingMarks(out);
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 0;
        const char32_t c = codePointAt(text, i, &units);
        bool dropped = isObjectMark(text[i]);
        if (!dropped && QChar::isMark(c)) {
            dropped = ++marks > kMaxMarksInARow;
            leftOut.marks = leftOut.marks || dropped;
        } else if (!dropped) {
            marks = 0;
        }
        if (dropped) {
            if (!appendWithinBound(out, text.sliced(from, i - from))) {
                leftOut.end = true;
                return leftOut;
            }
            from = i + units;
        }
        i += units;
    }
    leftOut.end = !appendWithinBound(out, text.sliced(from));
    return leftOut;
}

} // namespace zindle

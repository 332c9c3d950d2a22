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

} // namespace zindle

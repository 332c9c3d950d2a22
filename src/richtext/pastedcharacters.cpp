#include "pastedcharacters.h"

#include "pastedtext.h"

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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isObjectMark(c))
            continue;
        const qsizetype room = kMaxPastedCharacters - out.size();
        if (room < 1 || (c.isHighSurrogate() && room < 2))
            return false;
        out.append(c);
    }
    return true;
}

} // namespace zindle

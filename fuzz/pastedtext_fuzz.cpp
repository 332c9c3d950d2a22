// The pasted plain text (pastedPlainText) on any text: the bounds it
// promises hold, and a text it had to cut nothing from comes in whole but
// for its object marks.
#include "fuzzcheck.h"
#include "pastedcharacters.h"
#include "pastedpromises.h"
#include "pastedtext.h"

using namespace zindle;
using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    TLeftOut leftOut;
    const QString pasted = pastedPlainText(text, &leftOut);
    fuzz::requirePastedTextPromises(pasted);
    if (!leftOut.end && !leftOut.parts) {
        QString withoutMarks = text;
        withoutMarks.removeIf(isObjectMark);
        fuzz::require(pasted == withoutMarks, "a text cut nowhere comes in whole",
            fuzz::shown(pasted) + u" from "_s + fuzz::shown(text));
    }
    return 0;
}

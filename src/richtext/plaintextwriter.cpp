/*
 * Joins the runs of all paragraphs before writtenText() sees them, so a surrogate pair split
 * across two runs is judged whole and survives.
 */
#include "plaintextwriter.h"

#include "writtentext.h"

namespace zindle {

QString plainTextFromStyledText(const TStyledText &text)
{
    QString out;
    bool firstParagraph = true;
    for (const TStyledParagraph &paragraph : text) {
        if (!firstParagraph)
            out.append(u'\n');
        firstParagraph = false;
        for (const TStyledRun &run : paragraph)
            out.append(run.text);
    }
    out.replace(QChar::LineSeparator, u'\n');
    return writtenText(out);
}

} // namespace zindle

#include "pastedtext.h"

#include "familynames.h"
#include "pastedcharacters.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace zindle {

namespace {

QTextCharFormat charFormatOf(const TPastedFormat &format)
{
    QTextCharFormat charFormat;
    QStringList families = format.families;
    // The editor would have to load the face to draw it.
    families.removeIf([](const QString &family) { return !isLoadableFamily(family); });
    if (!families.isEmpty())
        charFormat.setFontFamilies(families);
    if (format.points > 0)
        charFormat.setFontPointSize(format.points);
    return charFormat;
}

} // namespace

QString pastedPlainText(const QString &text, TLeftOut *leftOut)
{
    QString kept;
    kept.reserve(qMin(text.size(), kMaxPastedCharacters));
    leftOut->end = !appendPastedCharacters(kept, text);
    std::vector<TPastedRun> runs { { kept.size(), {} } };
    leftOut->parts = boundCharacterLengths(kept, runs);
    return kept;
}

void insertPastedText(QTextCursor &cursor, const TPastedText &text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype from = 0;
    for (const TPastedRun &run : text.runs) {
        // insertText() turns U+2029 into a new block with the current block's
        // format, which is what a paste should do.
        cursor.insertText(text.text.sliced(from, run.length), charFormatOf(run.format));
        from += run.length;
    }
    cursor.endEditBlock();
}

} // namespace zindle

#include "pastedtext.h"

#include "pastedcharacters.h"

#include <QHash>
#include <QTextCharFormat>
#include <QTextCursor>

namespace zindle {

namespace {

QTextCharFormat charFormatOf(const TPastedFormat &format)
{
    QTextCharFormat charFormat;
    if (!format.families.isEmpty())
        charFormat.setFontFamilies(format.families);
    if (format.points > 0)
        charFormat.setFontPointSize(format.points);
    return charFormat;
}

} // namespace

QString pastedPlainText(const QString &text, bool *cut)
{
    QString kept;
    kept.reserve(qMin(text.size(), kMaxPastedCharacters));
    *cut = !appendPastedCharacters(kept, text);
    return kept;
}

void insertPastedText(QTextCursor &cursor, const TPastedText &text)
{
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Each face's format is made once: the document then finds a format it
    // holds already by the hash the format keeps, rather than hashing a new
    // one for every run of a paste that changes faces at every character.
    QHash<TPastedFormat, QTextCharFormat> formats;
    qsizetype from = 0;
    for (const TPastedRun &run : text.runs) {
        auto format = formats.constFind(run.format);
        if (format == formats.cend())
            format = formats.insert(run.format, charFormatOf(run.format));
        // insertText() turns U+2029 into a new block with the current block's
        // format, which is what a paste should do.
        cursor.insertText(text.text.sliced(from, run.length), *format);
        from += run.length;
    }
    cursor.endEditBlock();
}

} // namespace zindle

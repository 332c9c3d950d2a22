#include "rtfwriter.h"

#include <QHash>
#include <cmath>

namespace {

// Text with RTF's three special characters escaped and everything outside
// printable ASCII as \uN? (N a signed 16-bit number, as RTF wants it).
void appendText(QByteArray &out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out.append('\\');
            out.append(char(unit));
        } else if (unit >= 0x20 && unit < 0x7f) {
            out.append(char(unit));
        } else if (unit == u'\t') {
            out.append("\\tab ");
        } else if (unit == QChar::LineSeparator) {
            out.append("\\line ");
        } else {
            out.append("\\u");
            out.append(QByteArray::number(qint16(unit)));
            out.append('?');
        }
    }
}

// Fonts in the order of their first use; a run refers to its index.
class TFontTable
{
public:
    int indexOf(const QString &family)
    {
        auto found = FIndexes.constFind(family);
        if (found == FIndexes.cend()) {
            found = FIndexes.insert(family, int(FFamilies.size()));
            FFamilies.append(family);
        }
        return *found;
    }

    QByteArray toRtf() const
    {
        QByteArray out("{\\fonttbl");
        for (qsizetype i = 0; i < FFamilies.size(); ++i) {
            out.append("{\\f" + QByteArray::number(i) + "\\fnil ");
            appendText(out, FFamilies.at(i));
            out.append(";}");
        }
        out.append('}');
        return out;
    }

private:
    QHash<QString, int> FIndexes;
    QStringList FFamilies;
};

// The run's font for all three script classes (\af under \rtlch for complex
// scripts, under \dbch for East Asian ones, \f for the rest) and its size in
// half-points (\afs for complex scripts, \fs for the others).
QByteArray runFormat(int font, double points)
{
    const QByteArray f = QByteArray::number(font);
    const QByteArray halfPoints = QByteArray::number(qint64(std::lround(points * 2)));
    return "\\rtlch\\af" + f + "\\afs" + halfPoints + "\\ltrch\\dbch\\af" + f + "\\loch\\f" + f
        + "\\fs" + halfPoints + ' ';
}

} // namespace

QByteArray RtfFromStyledText(const TStyledText &text)
{
    TFontTable fonts;
    QByteArray body;
    body.append("\\pard\\plain ");
    bool firstParagraph = true;
    for (const TStyledParagraph &paragraph : text) {
        if (!firstParagraph)
            body.append("\\par\n");
        firstParagraph = false;
        for (const TStyledRun &run : paragraph) {
            body.append('{');
            body.append(runFormat(fonts.indexOf(run.family), run.points));
            appendText(body, run.text);
            body.append('}');
        }
    }
    return "{\\rtf1\\ansi\\deff0\\uc1" + fonts.toRtf() + '\n' + body + "}\n";
}

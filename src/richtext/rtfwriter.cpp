#include "rtfwriter.h"

#include "writtentext.h"

#include <QHash>
#include <charconv>
#include <cmath>
#include <iterator>

namespace zindle {

namespace {

void appendNumber(QByteArray &out, qint64 number)
{
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr - digits);
}

// The written text (writtentext.h) with RTF's three special characters
// escaped and everything outside printable ASCII as \uN? (N a signed 16-bit
// number, as RTF wants it).
void appendText(QByteArray &out, const QString &text)
{
    for (const QChar c : writtenText(text)) {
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
            appendNumber(out, qint16(unit));
            out.append('?');
        }
    }
}

// Fonts in the order of their first use; a run refers to its index.
class TFontTable
{
public:
    explicit TFontTable(const TStyledText &text)
    {
        for (const TStyledParagraph &paragraph : text) {
            for (const TStyledRun &run : paragraph) {
                if (!FIndexes.contains(run.family)) {
                    FIndexes.insert(run.family, int(FFamilies.size()));
                    FFamilies.append(run.family);
                }
            }
        }
    }

    int indexOf(const QString &family) const { return FIndexes.value(family); }

    void appendTo(QByteArray &out) const
    {
        out.append("{\\fonttbl");
        for (qsizetype i = 0; i < FFamilies.size(); ++i) {
            out.append("{\\f");
            appendNumber(out, i);
            out.append("\\fnil ");
            appendText(out, FFamilies.at(i));
            out.append(";}");
        }
        out.append('}');
    }

private:
    QHash<QString, int> FIndexes;
    QStringList FFamilies;
};

// The run's font for all three script classes (\af under \rtlch for complex
// scripts, under \dbch for East Asian ones, \f for the rest) and its size in
// half-points (\afs for complex scripts, \fs for the others).
void appendRunFormat(QByteArray &out, int font, double points)
{
    const qint64 halfPoints = std::lround(points * 2);
    out.append("\\rtlch\\af");
    appendNumber(out, font);
    out.append("\\afs");
    appendNumber(out, halfPoints);
    out.append("\\ltrch\\dbch\\af");
    appendNumber(out, font);
    out.append("\\loch\\f");
    appendNumber(out, font);
    out.append("\\fs");
    appendNumber(out, halfPoints);
    out.append(' ');
}

} // namespace

QByteArray rtfFromStyledText(const TStyledText &text)
{
    const TFontTable fonts(text);
    QByteArray out;
    qsizetype characters = 0;
    for (const TStyledParagraph &paragraph : text) {
        for (const TStyledRun &run : paragraph)
            characters += run.text.size() + 48;
    }
    out.reserve(characters + 1024);
    out.append("{\\rtf1\\ansi\\deff0\\uc1");
    fonts.appendTo(out);
    out.append("\n\\pard\\plain ");
    bool firstParagraph = true;
    for (const TStyledParagraph &paragraph : text) {
        if (!firstParagraph)
            out.append("\\par\n");
        firstParagraph = false;
        for (const TStyledRun &run : paragraph) {
            out.append('{');
            appendRunFormat(out, fonts.indexOf(run.family), run.points);
            appendText(out, run.text);
            out.append('}');
        }
    }
    out.append("}\n");
    return out;
}

} // namespace zindle

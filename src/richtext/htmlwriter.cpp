#include "htmlwriter.h"

#include "writtentext.h"

#include <QHash>
#include <QLocale>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

// The characters HTML gives a meaning of its own, as references; in text,
// a line separator as the line break it is. The text is written text
// (writtentext.h).
void appendEscaped(QString &out, QStringView text, bool inAttribute)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out.append(u"&amp;"_s);
            break;
        case u'<':
            out.append(u"&lt;"_s);
            break;
        case u'>':
            out.append(u"&gt;"_s);
            break;
        case u'"':
            out.append(u"&quot;"_s);
            break;
        case QChar::LineSeparator:
            out.append(inAttribute ? QString(c) : u"<br>"_s);
            break;
        default:
            out.append(c);
        }
    }
}

// The family as a quoted CSS string inside a double-quoted attribute.
QString cssFamily(const QString &family)
{
    QString quoted = family;
    quoted.replace(u'\\', u"\\\\"_s).replace(u'\'', u"\\'"_s);
    QString out;
    appendEscaped(out, writtenText(quoted), /*inAttribute=*/true);
    return u'\'' + out + u'\'';
}

// A run's opening tag. A styled text repeats a few faces and sizes over and
// over, so each tag is made once.
class TSpanTags
{
public:
    const QString &tag(const TStyledRun &run)
    {
        auto found = FTags.constFind({ run.family, run.points });
        if (found == FTags.cend()) {
            found = FTags.insert({ run.family, run.points },
                u"<span style=\"font-family:"_s + cssFamily(run.family) + u";font-size:"_s
                    + QString::number(run.points, 'g', QLocale::FloatingPointShortest)
                    + u"pt\">"_s);
        }
        return *found;
    }

private:
    QHash<std::pair<QString, double>, QString> FTags;
};

} // namespace

QString htmlFromStyledText(const TStyledText &text)
{
    TSpanTags spans;
    QString out = u"<html><head><meta charset=\"utf-8\"></head><body>"_s;
    qsizetype characters = 0;
    for (const TStyledParagraph &paragraph : text) {
        for (const TStyledRun &run : paragraph)
            characters += run.text.size() + 64;
    }
    out.reserve(characters + 1024);
    std::vector<std::pair<const TStyledRun *, QString>> written;
    for (const TStyledParagraph &paragraph : text) {
        out.append(u"<p style=\"margin:0;white-space:pre-wrap\">"_s);
        written.clear();
        for (const TStyledRun &run : paragraph) {
            if (QString runText = writtenText(run.text); !runText.isEmpty())
                written.emplace_back(&run, std::move(runText));
        }
        if (written.empty())
            out.append(u"<br>"_s);
        for (const auto &[run, runText] : written) {
            out.append(spans.tag(*run));
            appendEscaped(out, runText, /*inAttribute=*/false);
            // A <br> that ends a paragraph makes no line of its own in a
            // browser: a line break there takes a second one.
            if (run == written.back().first && runText.endsWith(QChar::LineSeparator))
                out.append(u"<br>"_s);
            out.append(u"</span>"_s);
        }
        out.append(u"</p>"_s);
    }
    out.append(u"</body></html>"_s);
    return out;
}

} // namespace zindle

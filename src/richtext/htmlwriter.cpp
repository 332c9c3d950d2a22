#include "htmlwriter.h"

using namespace Qt::StringLiterals;

namespace {

void appendEscaped(QString &out, QStringView text)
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
            out.append(u"<br>"_s);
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
    appendEscaped(out, quoted);
    return u'\'' + out + u'\'';
}

QString cssPoints(double points)
{
    return QString::number(points, 'g', 6) + u"pt"_s;
}

} // namespace

QString HtmlFromStyledText(const TStyledText &text)
{
    QString out = u"<html><head><meta charset=\"utf-8\"></head><body>"_s;
    for (const TStyledParagraph &paragraph : text) {
        out.append(u"<p style=\"margin:0;white-space:pre-wrap\">"_s);
        if (paragraph.empty())
            out.append(u"<br>"_s);
        for (const TStyledRun &run : paragraph) {
            out.append(u"<span style=\"font-family:"_s);
            out.append(cssFamily(run.family));
            out.append(u";font-size:"_s);
            out.append(cssPoints(run.points));
            out.append(u"\">"_s);
            appendEscaped(out, run.text);
            out.append(u"</span>"_s);
        }
        out.append(u"</p>"_s);
    }
    out.append(u"</body></html>"_s);
    return out;
}

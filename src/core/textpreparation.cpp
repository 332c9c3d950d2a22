#include "textpreparation.h"

#include "graphemes.h"

#include <QStringList>

namespace zindle {

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr char16_t kSpace = u' ';

QChar lowerChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

QChar upperChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? QChar(char16_t(u - 32)) : c;
}

// The raw text as lines, each followed by CR LF. Only the document's own
// marks end a line here; QTextDocument::toPlainText would also turn every
// no-break space into a space, which would then start a word and be skipped
// by the font cycle.
QString editorLines(QString raw)
{
    for (QChar &c : raw) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // start of a frame
        case 0xFDD1: // end of a frame
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    const QStringList lines = raw.split(QLatin1Char('\n'));
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

QString StripLineBreaks(const QString &text)
{
    // Deleting CR LF pairs and searching again from the start reaches the same
    // result as cancelling each LF against a CR left just before it in the
    // output (the pair cannot overlap itself), without the quadratic rescan.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == kLF && !result.isEmpty() && result.back() == kCR)
            result.chop(1);
        else
            result.append(c);
    }
    return result;
}

QString lowerCase(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = lowerChar(c);
    return result;
}

QString upperCase(const QString &text)
{
    QString result = text;
    for (QChar &c : result)
        c = upperChar(c);
    return result;
}

QString MixedCase(const QString &text)
{
    QString result = text;
    bool wordStart = true;
    for (QChar &c : result) {
        if (c == kSpace) {
            wordStart = true;
        } else if (wordStart) {
            c = upperChar(c);
            wordStart = false;
        } else {
            c = lowerChar(c);
        }
    }
    return result;
}

QString convertCase(const QString &text, TCaseMode mode)
{
    switch (mode) {
    case cmLower:
        return lowerCase(text);
    case cmUpper:
        return upperCase(text);
    case cmMixed:
        return MixedCase(text);
    case cmAsIs:
        break;
    }
    return text;
}

TPreparedText prepareText(const QString &rawText, TCaseMode mode)
{
    const QString stripped = StripLineBreaks(editorLines(rawText));
    // The conversions change only A-Z and a-z, which never join or split a
    // user-perceived character, so the count holds for the converted text.
    const qsizetype length = countGraphemes(stripped);
    return { convertCase(stripped, mode), length };
}

} // namespace zindle

#include "textpreparation.h"

#include "graphemes.h"

#include <QStringList>
#include <utility>

namespace zindle {

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr char16_t kSpace = u' ';

// A case rule maps one code point to one code point (QChar's simple case
// mapping, which leaves a letter such as ß whose mapping is longer as it is).
using TCaseRule = char32_t (*)(char32_t);

char32_t toLowerRule(char32_t c)
{
    return QChar::toLower(c);
}

char32_t toUpperRule(char32_t c)
{
    return QChar::toUpper(c);
}

// The code point that starts at i (a lone surrogate stands for itself) and
// how many code units it takes.
std::pair<char32_t, qsizetype> codePointAt(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return { QChar::surrogateToUcs4(c, text.at(i + 1)), 2 };
    return { c.unicode(), 1 };
}

// Writes rule(code point) over the units at i. A mapping that would take
// another number of code units is not taken: positions in the text are the
// editor's character positions and must not move.
void convertCodePoint(QString &text, qsizetype i, char32_t c, qsizetype units, TCaseRule rule)
{
    if (units == 1 && QChar::isSurrogate(c))
        return;
    const char32_t mapped = rule(c);
    if (mapped == c || (QChar::requiresSurrogates(mapped) ? 2 : 1) != units)
        return;
    if (units == 2) {
        text[i] = QChar(QChar::highSurrogate(mapped));
        text[i + 1] = QChar(QChar::lowSurrogate(mapped));
    } else {
        text[i] = QChar(char16_t(mapped));
    }
}

// Every code point of the text after the rule its position asks for.
template<typename RuleAt> QString convertEach(const QString &text, RuleAt ruleAt)
{
    QString result = text;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, units] = codePointAt(text, i);
        if (const TCaseRule rule = ruleAt(c))
            convertCodePoint(result, i, c, units, rule);
        i += units;
    }
    return result;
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
    return convertEach(text, [](char32_t) { return &toLowerRule; });
}

QString upperCase(const QString &text)
{
    return convertEach(text, [](char32_t) { return &toUpperRule; });
}

QString MixedCase(const QString &text)
{
    bool wordStart = true;
    return convertEach(text, [&wordStart](char32_t c) -> TCaseRule {
        if (c == kSpace) {
            wordStart = true;
            return nullptr;
        }
        const TCaseRule rule = wordStart ? &toUpperRule : &toLowerRule;
        wordStart = false;
        return rule;
    });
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
    // The conversions map each letter to a letter of the same script and
    // length, which never joins or splits a user-perceived character, so the
    // count holds for the converted text.
    const qsizetype length = countGraphemes(stripped);
    return { convertCase(stripped, mode), length };
}

} // namespace zindle

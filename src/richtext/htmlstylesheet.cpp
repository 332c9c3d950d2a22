#include "htmlstylesheet.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

bool isCssSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The style sheet without its comments, and without the "<!--" and "-->"
// that old pages wrap it in. Quoted text is kept as it stands.
QString withoutComments(QStringView css)
{
    QString kept;
    kept.reserve(css.size());
    QChar quote;
    for (qsizetype i = 0; i < css.size(); ++i) {
        const QChar c = css[i];
        if (!quote.isNull()) {
            kept.append(c);
            if (c == u'\\' && i + 1 < css.size())
                kept.append(css[++i]);
            else if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
            kept.append(c);
        } else if (css.sliced(i).startsWith(u"/*")) {
            const qsizetype end = css.indexOf(u"*/", i + 2);
            if (end < 0)
                break;
            i = end + 1;
            kept.append(u' ');
        } else if (css.sliced(i).startsWith(u"<!--")) {
            i += 3;
        } else if (css.sliced(i).startsWith(u"-->")) {
            i += 2;
        } else {
            kept.append(c);
        }
    }
    return kept;
}

// Where the first of the characters stands from position from on, outside
// quotes; the text's size when none does.
qsizetype indexOutsideQuotes(QStringView css, qsizetype from, QStringView characters)
{
    QChar quote;
    for (qsizetype i = from; i < css.size(); ++i) {
        const QChar c = css[i];
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (characters.contains(c)) {
            return i;
        }
    }
    return css.size();
}

// Where the block opened at open ends: its closing brace, or the text's end.
qsizetype blockEnd(QStringView css, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < css.size(); i = indexOutsideQuotes(css, i + 1, u"{}")) {
        if (css[i] == u'{')
            ++depth;
        else if (--depth == 0)
            return i;
    }
    return css.size();
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c.unicode() >= 0x80;
}

bool isName(QStringView name)
{
    return !name.isEmpty() && !name.front().isDigit()
        && std::all_of(name.begin(), name.end(), isNameCharacter);
}

// The specificity of a selector of the kinds read: a type 1, a class 10.
constexpr int kTypeSpecificity = 1;
constexpr int kClassSpecificity = 10;

// What applying earlier and then later declarations to one element comes to.
void mergeDeclarations(THtmlDeclarations &earlier, const THtmlDeclarations &later)
{
    if (!later.families.isEmpty())
        earlier.families = later.families;
    if (later.size.base != THtmlFontSize::TBase::None)
        earlier.size = later.size;
    if (later.space)
        earlier.space = later.space;
    earlier.hidden = earlier.hidden || later.hidden;
}

QString classKey(QStringView tag, QStringView className)
{
    QString key;
    key.reserve(tag.size() + 1 + className.size());
    key.append(tag).append(u'.').append(className);
    return key;
}

} // namespace

void THtmlStyleSheet::addRules(QStringView css)
{
    css = css.first(std::min(css.size(), kMaxStyleSheetCharacters - FCharactersRead));
    FCharactersRead += css.size();
    FMatched.clear();
    const QString text = withoutComments(css);
    qsizetype i = 0;
    while (i < text.size()) {
        while (i < text.size() && isCssSpace(text[i]))
            ++i;
        if (i == text.size())
            return;
        if (text[i] == u'@') {
            // An at-rule ends at its semicolon or with its block.
            const qsizetype end = indexOutsideQuotes(text, i, u";{");
            i = (end < text.size() && text[end] == u'{' ? blockEnd(text, end) : end) + 1;
            continue;
        }
        const qsizetype open = indexOutsideQuotes(text, i, u"{");
        if (open == text.size())
            return;
        const qsizetype close = blockEnd(text, open);
        const QStringView selectors = QStringView(text).sliced(i, open - i);
        const QStringView body = QStringView(text).sliced(open + 1, close - open - 1);
        i = close + 1;
        const THtmlDeclarations declarations = readStyleAttribute(body);
        if (declarations.families.isEmpty() && declarations.size.base == THtmlFontSize::TBase::None
            && !declarations.space && !declarations.hidden)
            continue;
        for (const QStringView selector : selectors.split(u','))
            addRule(selector.trimmed(), declarations);
    }
}

void THtmlStyleSheet::addRule(QStringView selector, const THtmlDeclarations &declarations)
{
    if (FRuleCount >= kMaxStyleRules)
        return;
    const qsizetype dot = selector.indexOf(u'.');
    const QStringView tag = dot < 0 ? selector : selector.first(dot);
    const QStringView className = dot < 0 ? QStringView() : selector.sliced(dot + 1);
    if (!tag.isEmpty() && !isName(tag))
        return;
    if (dot >= 0 && !isName(className))
        return;
    if (tag.isEmpty() && dot < 0)
        return;
    const int specificity
        = (tag.isEmpty() ? 0 : kTypeSpecificity) + (dot < 0 ? 0 : kClassSpecificity);
    // Element names are read in lower case; class names as written.
    const QString type = tag.toString().toLower();
    std::vector<TRule> &rules = FRules[dot < 0 ? type : classKey(type, className)];
    ++FRuleCount;
    // A rule right after one of the same selector always applies right after
    // it: the two are one.
    if (!rules.empty() && rules.back().order == FRuleCount - 2) {
        rules.back().order = FRuleCount - 1;
        mergeDeclarations(rules.back().declarations, declarations);
        return;
    }
    if (qsizetype(rules.size()) < kMaxRulesPerSelector)
        rules.push_back({ specificity, FRuleCount - 1, declarations });
}

const THtmlDeclarations &THtmlStyleSheet::matching(QStringView tag, QStringView classAttribute)
{
    QString key;
    key.reserve(tag.size() + 1 + classAttribute.size());
    key.append(tag).append(QChar()).append(classAttribute);
    if (const auto matched = FMatched.constFind(key); matched != FMatched.cend())
        return *matched;
    std::vector<const TRule *> found;
    const auto collect = [this, &found](const QString &selector) {
        const auto rules = FRules.constFind(selector);
        if (rules != FRules.cend()) {
            for (const TRule &rule : *rules)
                found.push_back(&rule);
        }
    };
    collect(tag.toString());
    std::vector<QStringView> classes;
    for (qsizetype i = 0;
         i < classAttribute.size() && qsizetype(classes.size()) < kMaxElementClasses;) {
        if (isCssSpace(classAttribute[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < classAttribute.size() && !isCssSpace(classAttribute[end]))
            ++end;
        const QStringView className = classAttribute.sliced(i, end - i);
        i = end;
        if (std::find(classes.cbegin(), classes.cend(), className) != classes.cend())
            continue;
        classes.push_back(className);
        collect(classKey({}, className));
        collect(classKey(tag, className));
    }
    std::sort(found.begin(), found.end(), [](const TRule *a, const TRule *b) {
        return std::tie(a->specificity, a->order) < std::tie(b->specificity, b->order);
    });
    // Every rule applies against the same inherited style, so that the
    // rules in their order come to one set of declarations.
    THtmlDeclarations merged;
    for (const TRule *rule : found)
        mergeDeclarations(merged, rule->declarations);
    if (FMatched.size() >= kMaxRememberedMatches)
        FMatched.clear();
    return *FMatched.insert(key, merged);
}

} // namespace zindle

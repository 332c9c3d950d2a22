#include "htmlstylesheet.h"

#include "cssstrings.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace zindle {

namespace {

// The style sheet without its comments, and without the "<!--" and "-->"
// that old pages wrap it in. Strings are kept as they stand. The text
// between the parts left out is copied a piece at a time.
QString withoutComments(QStringView css)
{
    QString kept;
    kept.reserve(css.size());
    qsizetype pieceFrom = 0;
    const auto leaveOut = [&](qsizetype from, qsizetype to) {
        kept.append(css.sliced(pieceFrom, from - pieceFrom));
        pieceFrom = to;
    };
    for (qsizetype i = 0; i < css.size();) {
        const QChar c = css[i];
        if (c == u'"' || c == u'\'') {
            i = cssStringEnd(css, i);
        } else if (c == u'/' && css.sliced(i).startsWith(u"/*")) {
            const qsizetype end = css.indexOf(u"*/", i + 2);
            if (end < 0) {
                leaveOut(i, css.size());
                return kept;
            }
            leaveOut(i, end + 2);
            kept.append(u' ');
            i = end + 2;
        } else if (c == u'<' && css.sliced(i).startsWith(u"<!--")) {
            leaveOut(i, i + 4);
            i += 4;
        } else if (c == u'-' && css.sliced(i).startsWith(u"-->")) {
            leaveOut(i, i + 3);
            i += 3;
        } else {
            ++i;
        }
    }
    kept.append(css.sliced(pieceFrom));
    return kept;
}

// Where the block opened at open ends: its closing brace, or the text's end.
qsizetype blockEnd(QStringView css, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < css.size(); i = indexOutsideCssStrings(css, i + 1, u"{}")) {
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

bool declaresAnything(const THtmlDeclarations &declarations)
{
    return !declarations.families.isEmpty() || declarations.size.base != THtmlFontSize::TBase::None
        || declarations.space || declarations.hidden;
}

// The specificity of a selector of the kinds read: a type 1, a class 10.
constexpr int kTypeSpecificity = 1;
constexpr int kClassSpecificity = 10;

} // namespace

size_t THtmlStyleSheet::TNameHash::operator()(const QString &name) const
{
    return hashedName(name).hash;
}

bool THtmlStyleSheet::TNameEqual::operator()(TNameView a, const QString &b) const
{
    return a.text == hashedName(b).text;
}

THtmlStyleSheet::TNameView THtmlStyleSheet::hashedName(QStringView name)
{
    const std::u16string_view text(name.utf16(), size_t(name.size()));
    return { text, std::hash<std::u16string_view>()(text) };
}

quint32 THtmlStyleSheet::nameNumber(QStringView name)
{
    if (const quint32 number = nameNumber(hashedName(name)); number != 0)
        return number;
    const auto number = quint32(FNames.size() + 1);
    FNames.emplace(name.toString(), number);
    return number;
}

quint32 THtmlStyleSheet::nameNumber(TNameView name) const
{
    const auto found = FNames.find(name);
    return found == FNames.cend() ? 0 : found->second;
}

quint64 THtmlStyleSheet::selectorKey(quint32 type, quint32 className)
{
    return quint64(type) << 32 | className;
}

void THtmlStyleSheet::addRules(QStringView css)
{
    css = css.first(std::min(css.size(), kMaxStyleSheetCharacters - FCharactersRead));
    FCharactersRead += css.size();
    for (TMatch &match : FMatches)
        match.known = false;
    const QString text = withoutComments(css);
    qsizetype i = 0;
    // Once the rules are all kept, the rest of the text cannot add one.
    while (i < text.size() && FRuleCount < kMaxStyleRules) {
        while (i < text.size() && isCssSpace(text[i]))
            ++i;
        if (i == text.size())
            return;
        if (text[i] == u'@') {
            // An at-rule ends at its semicolon or with its block.
            const qsizetype end = indexOutsideCssStrings(text, i, u";{");
            i = (end < text.size() && text[end] == u'{' ? blockEnd(text, end) : end) + 1;
            continue;
        }
        const qsizetype open = indexOutsideCssStrings(text, i, u"{");
        if (open == text.size())
            return;
        const qsizetype close = blockEnd(text, open);
        const QStringView selectors = QStringView(text).sliced(i, open - i);
        const QStringView body = QStringView(text).sliced(open + 1, close - open - 1);
        i = close + 1;
        const THtmlDeclarations declarations = readStyleAttribute(body);
        if (!declaresAnything(declarations))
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
    const quint32 type = tag.isEmpty() ? 0 : nameNumber(tag.toString().toLower());
    TSelectorRules &rules
        = FRules[selectorKey(type, className.isEmpty() ? 0 : nameNumber(className))];
    rules.specificity = specificity;
    const qsizetype order = FRuleCount++;
    // A rule right after one of the same selector always applies right after
    // it: the two are one, and count once towards the bound.
    if (rules.kept == 0 || rules.lastOrder != order - 1) {
        if (rules.kept == kMaxRulesPerSelector)
            return;
        ++rules.kept;
    }
    rules.lastOrder = order;
    if (!declarations.families.isEmpty()) {
        rules.declarations.families = declarations.families;
        rules.familiesOrder = order;
    }
    if (declarations.size.base != THtmlFontSize::TBase::None) {
        rules.declarations.size = declarations.size;
        rules.sizeOrder = order;
    }
    if (declarations.space) {
        rules.declarations.space = declarations.space;
        rules.spaceOrder = order;
    }
    rules.declarations.hidden = rules.declarations.hidden || declarations.hidden;
}

THtmlDeclarations THtmlStyleSheet::matching(QStringView tag, QStringView classAttribute)
{
    const size_t hash = hashedName(classAttribute).hash ^ (hashedName(tag).hash * 31);
    TMatch &match = FMatches.at(hash % FMatches.size());
    if (match.known && match.tag == tag && match.classAttribute == classAttribute)
        return match.declarations;
    // The place's strings are written over without giving up their memory.
    match.tag.resize(0);
    match.tag.append(tag);
    match.classAttribute.resize(0);
    match.classAttribute.append(classAttribute);
    match.declarations = matchingRules(tag, classAttribute);
    match.known = true;
    return match.declarations;
}

THtmlDeclarations THtmlStyleSheet::matchingRules(QStringView tag, QStringView classAttribute) const
{
    // Applying the rules in their order leaves each property as the last
    // rule in that order that declares it gives it: that rule is all that
    // is looked for, and the rules need no sorting.
    struct TDecided
    {
        std::tuple<int, qsizetype> place { -1, -1 };
        const THtmlDeclarations *by = nullptr;

        void offer(const TSelectorRules &rules, qsizetype order)
        {
            if (order >= 0 && std::tuple(rules.specificity, order) > place) {
                place = { rules.specificity, order };
                by = &rules.declarations;
            }
        }
    };
    TDecided families;
    TDecided size;
    TDecided space;
    bool hidden = false;
    const auto apply = [&](quint32 type, quint32 className) {
        const auto found = FRules.find(selectorKey(type, className));
        if (found == FRules.cend())
            return;
        const TSelectorRules &rules = found->second;
        families.offer(rules, rules.familiesOrder);
        size.offer(rules, rules.sizeOrder);
        space.offer(rules, rules.spaceOrder);
        hidden = hidden || rules.declarations.hidden;
    };
    const quint32 type = nameNumber(hashedName(tag));
    if (type != 0)
        apply(type, 0);
    // Classes given twice count once, also towards the bound.
    std::array<TNameView, kMaxElementClasses> classes;
    qsizetype classCount = 0;
    for (qsizetype i = 0; i < classAttribute.size() && classCount < kMaxElementClasses;) {
        if (isCssSpace(classAttribute[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < classAttribute.size() && !isCssSpace(classAttribute[end]))
            ++end;
        const TNameView className = hashedName(classAttribute.sliced(i, end - i));
        i = end;
        const auto named = classes.cbegin() + classCount;
        if (std::any_of(classes.cbegin(), named, [&className](TNameView other) {
                return other.hash == className.hash && other.text == className.text;
            }))
            continue;
        classes.at(size_t(classCount++)) = className;
        const quint32 number = nameNumber(className);
        if (number == 0)
            continue;
        apply(0, number);
        if (type != 0)
            apply(type, number);
    }
    THtmlDeclarations merged;
    if (families.by)
        merged.families = families.by->families;
    if (size.by)
        merged.size = size.by->size;
    if (space.by)
        merged.space = space.by->space;
    merged.hidden = hidden;
    return merged;
}

} // namespace zindle

// The rules of pasted HTML's <style> elements that give text a face.
//
// Word processors put the faces of their paragraph styles into a <style>
// block rather than on every paragraph: a copy from one says
// "p.western { font-family: ...; font-size: 12pt }" once, and its paragraphs
// only name the class. A paste reads the rules whose selector is an element
// type (p), a class (.western) or both (p.western), with the same
// declarations as a style attribute; rules with any other selector
// (descendants, ids, attributes, pseudo-classes) and at-rules (@media, @page,
// @font-face) are left out. What a paste reads of them is bounded.
#pragma once

#include "htmlfontstyle.h"

#include <QString>
#include <QStringView>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zindle {

// The most style sheet text a paste reads, in characters, and the most rules
// (one per selector) it keeps; what follows either is left out.
inline constexpr qsizetype kMaxStyleSheetCharacters = 256 * 1024;
inline constexpr qsizetype kMaxStyleRules = 4096;

// The classes of one element that are matched; further ones are not.
inline constexpr qsizetype kMaxElementClasses = 16;

// The rules kept for one selector that do not follow each other; further
// ones are left out. Real style sheets name a selector once or twice; the
// bound keeps an element's matching short whatever the sheet holds.
inline constexpr qsizetype kMaxRulesPerSelector = 4;

class THtmlStyleSheet final
{
public:
    // Reads the rules of one <style> element's text, after those read before.
    void addRules(QStringView css);

    bool isEmpty() const { return FRules.empty(); }

    // What the rules that select an element declare, applied in their order:
    // the less specific first (type, class, type with class), and of equal
    // specificity the one written first. tag is in lower case;
    // classAttribute is the element's class attribute as written.
    THtmlDeclarations matching(QStringView tag, QStringView classAttribute);

private:
    // The rules of one selector as they come to for an element: of the rules
    // kept, for each property the value of the last one that declares it and
    // where that rule stands among all rules.
    struct TSelectorRules
    {
        int specificity = 0;
        // Rules that follow each other count once.
        qsizetype kept = 0;
        qsizetype lastOrder = -1;
        qsizetype familiesOrder = -1;
        qsizetype sizeOrder = -1;
        qsizetype spaceOrder = -1;
        THtmlDeclarations declarations;
    };

    // A name as an element gives it (its tag or one of its classes), hashed
    // once for both the check for a class given twice and the lookup.
    struct TNameView
    {
        std::u16string_view text;
        size_t hash;
    };

    struct TNameHash
    {
        using is_transparent = void;
        size_t operator()(TNameView name) const { return name.hash; }
        size_t operator()(const QString &name) const;
    };

    struct TNameEqual
    {
        using is_transparent = void;
        bool operator()(const QString &a, const QString &b) const { return a == b; }
        bool operator()(TNameView a, const QString &b) const;
        bool operator()(const QString &a, TNameView b) const { return (*this)(b, a); }
    };

    // An element's answer, kept for the elements like it that follow.
    struct TMatch
    {
        bool known = false;
        QString tag;
        QString classAttribute;
        THtmlDeclarations declarations;
    };

    static TNameView hashedName(QStringView name);

    // What matching() answers, worked out from the rules.
    THtmlDeclarations matchingRules(QStringView tag, QStringView classAttribute) const;

    void addRule(QStringView selector, const THtmlDeclarations &declarations);
    // The number of a name the rules use (types in lower case, classes as
    // written): a rule's name gets one when it is new; an element's name
    // no rule uses has 0.
    quint32 nameNumber(QStringView name);
    quint32 nameNumber(TNameView name) const;
    static quint64 selectorKey(quint32 type, quint32 className);

    // The names the rules use, numbered from 1, so that an element's tag and
    // classes are each looked up once, and the rules under a type, a class
    // or both by a number.
    std::unordered_map<QString, quint32, TNameHash, TNameEqual> FNames;
    std::unordered_map<quint64, TSelectorRules> FRules;
    qsizetype FRuleCount = 0;
    qsizetype FCharactersRead = 0;
    // The answers of matching() by the hash of the element's tag and
    // classes: pasted HTML repeats its elements, and an element whose
    // classes are all its own only takes the place of another.
    static constexpr size_t kRememberedMatches = 256;
    std::vector<TMatch> FMatches = std::vector<TMatch>(kRememberedMatches);
};

} // namespace zindle

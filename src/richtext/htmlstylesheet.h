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

#include <QHash>
#include <QString>
#include <QStringView>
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

    bool isEmpty() const { return FRules.isEmpty(); }

    // What the rules that select an element declare, applied in their order:
    // the less specific first (type, class, type with class), and of equal
    // specificity the one written first. tag is in lower case;
    // classAttribute is the element's class attribute as written. The
    // answer holds until the next addRules().
    const THtmlDeclarations &matching(QStringView tag, QStringView classAttribute);

private:
    struct TRule
    {
        int specificity;
        qsizetype order;
        THtmlDeclarations declarations;
    };

    void addRule(QStringView selector, const THtmlDeclarations &declarations);

    static constexpr qsizetype kMaxRememberedMatches = 4096;

    // The rules under their selector's key: "p", ".western" or "p.western".
    QHash<QString, std::vector<TRule>> FRules;
    qsizetype FRuleCount = 0;
    qsizetype FCharactersRead = 0;
    // The answers of matching(), as pasted HTML repeats its elements.
    QHash<QString, THtmlDeclarations> FMatched;
};

} // namespace zindle

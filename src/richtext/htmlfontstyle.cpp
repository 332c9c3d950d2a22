/*
 * Works out the font families, size, white space and visibility of an HTML element from its tag,
 * its font attributes and its style attribute. The reading functions turn text into defaults or
 * declarations, and the apply functions write those into a THtmlFontStyle; a value that cannot be
 * read leaves the style as it was. Order matters: element defaults multiply the size the style
 * already holds, so they belong before the element's own sizes, while declarations measure
 * relative units against the separate inherited style.
 */
#include "htmlfontstyle.h"

#include "cssstrings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

// A family list longer than this, or a name longer than that, is no font
// anybody installed; both only cost the font matching time.
constexpr qsizetype kMaxFamilies = 8;
constexpr qsizetype kMaxFamilyLength = 256;

// The CSS absolute-size keywords and the factors they put on the medium size.
constexpr std::array<std::pair<char16_t const *, double>, 8> kSizeKeywords { {
    { u"xx-small", 3.0 / 5 },
    { u"x-small", 3.0 / 4 },
    { u"small", 8.0 / 9 },
    { u"medium", 1 },
    { u"large", 6.0 / 5 },
    { u"x-large", 3.0 / 2 },
    { u"xx-large", 2 },
    { u"xxx-large", 3 },
} };
constexpr double kLargerFactor = 1.2;

using TBase = THtmlFontSize::TBase;

// The size a unit gives a number; no size for an unknown unit.
THtmlFontSize lengthSize(double number, QStringView unit)
{
    // Each factor turns the number into points or into a multiple of the base size. CSS has 96
    // pixels and 72 points to the inch, so 16px is 16 * 0.75 = 12 points; 150% is 1.5 times the
    // inherited size.
    static constexpr std::array<std::tuple<char16_t const *, TBase, double>, 12> kUnits { {
        { u"pt", TBase::Points, 1 },
        { u"px", TBase::Points, 0.75 },
        { u"em", TBase::Inherited, 1 },
        { u"%", TBase::Inherited, 0.01 },
        { u"rem", TBase::Editor, 1 },
        { u"ex", TBase::Inherited, 0.5 },
        { u"ch", TBase::Inherited, 0.5 },
        { u"pc", TBase::Points, 12 },
        { u"in", TBase::Points, 72 },
        { u"cm", TBase::Points, 72 / 2.54 },
        { u"mm", TBase::Points, 72 / 25.4 },
        { u"q", TBase::Points, 72 / 101.6 },
    } };
    for (const auto &[name, base, factor] : kUnits) {
        if (unit.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return { base, number * factor };
    }
    return {};
}

// Where a CSS number at the text's start ends (0 when there is none).
qsizetype numberLength(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype digitsFrom = i;
    while (i < text.size() && text[i].isDigit())
        ++i;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit())
            ++i;
    }
    // A sign or a point alone is no number, but ".5" and "5." both are.
    if (i == digitsFrom || (i == digitsFrom + 1 && text[digitsFrom] == u'.'))
        return 0;
    // An exponent only where digits follow the "e": "1em" is one em.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < text.size() && text[j].isDigit()) {
            while (j < text.size() && text[j].isDigit())
                ++j;
            // Only a complete exponent moves the end: "1e3px" gives 3, while "2ex" gives 1 and
            // leaves "ex" as the unit.
            i = j;
        }
    }
    return i;
}

// A font-size value; none when it gives none: a bare number is no size (CSS
// takes one only for 0), and neither is 0 or less.
THtmlFontSize fontSize(QStringView value)
{
    value = value.trimmed();
    // Keywords count from the editor's size, so "medium" is the size of the editor's own text,
    // whatever the element inherits.
    for (const auto &[keyword, factor] : kSizeKeywords) {
        if (value.compare(QStringView(keyword), Qt::CaseInsensitive) == 0)
            return { TBase::Editor, factor };
    }
    if (value.compare(u"larger", Qt::CaseInsensitive) == 0)
        return { TBase::Inherited, kLargerFactor };
    if (value.compare(u"smaller", Qt::CaseInsensitive) == 0)
        return { TBase::Inherited, 1 / kLargerFactor };
    const qsizetype length = numberLength(value);
    // The number must start the value and a unit must follow it directly: "12pt" splits into 12
    // and "pt", while "12 pt" leaves " pt", which is no known unit.
    if (length == 0 || length == value.size())
        return {};
    bool ok = false;
    const double number = value.first(length).toDouble(&ok);
    // The conversion can still fail, as for "1e999px", which is too large for a double.
    if (!ok || !(number > 0))
        return {};
    const THtmlFontSize size = lengthSize(number, value.sliced(length));
    // An unknown unit comes back without a size and must not pass for one.
    return size.value > 0 ? size : THtmlFontSize {};
}

// Element defaults, font attributes and declarations all set their sizes here, so each is kept
// within the limits and marked as given.
void setSize(THtmlFontStyle &style, double points)
{
    style.points = std::clamp(points, kSmallestPastedPoints, kLargestPastedPoints);
    style.sizeGiven = true;
}

void applySize(
    THtmlFontStyle &style, const THtmlFontSize &size, double inheritedPoints, double editorPoints)
{
    switch (size.base) {
    case TBase::None:
        return;
    case TBase::Points:
        setSize(style, size.value);
        return;
    case TBase::Inherited:
        setSize(style, size.value * inheritedPoints);
        return;
    case TBase::Editor:
        setSize(style, size.value * editorPoints);
        return;
    }
}

// The length test keeps a lone quote from being both the opening and the closing one;
// unquotedFamily relies on it when it cuts off two characters.
bool isQuotedFamily(QStringView item)
{
    item = item.trimmed();
    return item.size() >= 2 && (item.front() == u'"' || item.front() == u'\'')
        && item.back() == item.front();
}

QString unquotedFamily(QStringView item)
{
    item = item.trimmed();
    if (isQuotedFamily(item)) {
        QString name;
        const QStringView inner = item.sliced(1, item.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            // A backslash is dropped and the character after it taken as it is, so an escaped
            // quote stays in the name. A backslash at the very end has nothing to escape and is
            // kept.
            if (inner[i] == u'\\' && i + 1 < inner.size())
                ++i;
            name.append(inner[i]);
        }
        return name;
    }
    // An unquoted name is a sequence of words; spaces between them count once.
    return item.toString().simplified();
}

// A CSS family list (or a <font> face list) as names; empty when it names
// nothing this editor can use.
QStringList familyList(QStringView value)
{
    QStringList families;
    bool firstQuoted = false;
    for (const QStringView item : splitOutsideCssStrings(value, u',')) {
        QString name = unquotedFamily(item);
        if (name.isEmpty() || name.size() > kMaxFamilyLength)
            continue;
        // Noted for the first name that is kept, not the first item: empty and overlong items are
        // skipped before this.
        if (families.isEmpty())
            firstQuoted = isQuotedFamily(item);
        families.append(std::move(name));
        if (families.size() == kMaxFamilies)
            break;
    }
    // A keyword only when it is not quoted: 'inherit' is a family's name.
    static const QStringList kWideKeywords { u"inherit"_s, u"initial"_s, u"unset"_s, u"revert"_s };
    // The keywords count only when they are the whole list; next to other names, "inherit" is
    // taken as a name.
    if (families.size() == 1 && !firstQuoted
        && kWideKeywords.contains(families.front(), Qt::CaseInsensitive))
        return {};
    return families;
}

// The font shorthand: [style] [variant] [weight] [stretch] size[/line-height]
// family, family...
void readFontShorthand(THtmlDeclarations &declared, QStringView value)
{
    // Skips words until one reads as a size. In "italic 700 12pt/1.5 Arial, serif", "italic" is no
    // size, 700 is none because it has no unit, and "12pt/1.5" is cut to "12pt"; the rest is the
    // family list.
    qsizetype i = 0;
    while (i < value.size()) {
        while (i < value.size() && isCssSpace(value[i]))
            ++i;
        qsizetype end = i;
        while (end < value.size() && !isCssSpace(value[end]) && value[end] != u'"'
            && value[end] != u'\'')
            ++end;
        // Either the value is used up or a quote begins here. A quoted name before any size means
        // that the shorthand is not valid, and nothing is declared.
        if (end == i)
            return;
        QStringView token = value.sliced(i, end - i);
        token = token.first(token.indexOf(u'/') < 0 ? token.size() : token.indexOf(u'/'));
        if (const THtmlFontSize size = fontSize(token); size.base != TBase::None) {
            // The line height may stand apart from its slash.
            qsizetype familyFrom = end;
            const QStringView rest = value.sliced(end).trimmed();
            if (rest.startsWith(u'/')) {
                // Counting back from the end gives the place after the slash only because the
                // value has no trailing space, which readDeclaration sees to by trimming it. The
                // two loops then step over the spaces and the line height, so "12pt / 1.5 Arial"
                // leaves "Arial".
                familyFrom = value.size() - rest.size() + 1;
                while (familyFrom < value.size() && isCssSpace(value[familyFrom]))
                    ++familyFrom;
                while (familyFrom < value.size() && !isCssSpace(value[familyFrom]))
                    ++familyFrom;
            }
            declared.size = size;
            if (QStringList families = familyList(value.sliced(familyFrom)); !families.isEmpty())
                declared.families = std::move(families);
            return;
        }
        i = end;
    }
}

// Sorts the keywords by what becomes of spaces and line breaks. An unknown keyword gives nothing,
// so an earlier declaration stays in force.
std::optional<THtmlSpace> whiteSpace(QStringView value)
{
    if (value.compare(u"pre", Qt::CaseInsensitive) == 0
        || value.compare(u"pre-wrap", Qt::CaseInsensitive) == 0
        || value.compare(u"break-spaces", Qt::CaseInsensitive) == 0)
        return THtmlSpace::Keep;
    if (value.compare(u"pre-line", Qt::CaseInsensitive) == 0)
        return THtmlSpace::KeepLines;
    if (value.compare(u"normal", Qt::CaseInsensitive) == 0
        || value.compare(u"nowrap", Qt::CaseInsensitive) == 0)
        return THtmlSpace::Collapse;
    return std::nullopt;
}

// Of several declarations of one property the last readable one counts, since one that cannot be
// read changes nothing: "font-size: 12pt; font-size: 5" stays at 12 points.
void readDeclaration(THtmlDeclarations &declared, QStringView declaration)
{
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0)
        return;
    const QStringView name = declaration.first(colon).trimmed();
    QStringView value = declaration.sliced(colon + 1).trimmed();
    // The mark is cut off because the comparisons below need the bare value: "none !important"
    // would not equal "none".
    if (const qsizetype bang = value.lastIndexOf(u'!'); bang >= 0
        && value.sliced(bang + 1).trimmed().compare(u"important", Qt::CaseInsensitive) == 0)
        value = value.first(bang).trimmed();
    if (name.compare(u"font-family", Qt::CaseInsensitive) == 0) {
        if (QStringList families = familyList(value); !families.isEmpty())
            declared.families = std::move(families);
    } else if (name.compare(u"font-size", Qt::CaseInsensitive) == 0) {
        if (const THtmlFontSize size = fontSize(value); size.base != TBase::None)
            declared.size = size;
    } else if (name.compare(u"font", Qt::CaseInsensitive) == 0) {
        readFontShorthand(declared, value);
    } else if (name.compare(u"white-space", Qt::CaseInsensitive) == 0) {
        if (const std::optional<THtmlSpace> space = whiteSpace(value))
            declared.space = space;
    } else if (name.compare(u"display", Qt::CaseInsensitive) == 0) {
        if (value.compare(u"none", Qt::CaseInsensitive) == 0)
            declared.hidden = true;
    }
}

// The sizes the usual browser style sheet gives the elements that have one,
// as factors on the inherited size.
std::optional<double> elementSizeFactor(QStringView tag)
{
    // A factor of 1 is not the same as no entry: h4 keeps the inherited size but still has it
    // marked as given.
    static constexpr std::array<std::pair<char16_t const *, double>, 8> kFactors { {
        { u"h1", 2 },
        { u"h2", 1.5 },
        { u"h3", 1.17 },
        { u"h4", 1 },
        { u"h5", 0.83 },
        { u"h6", 0.67 },
        { u"big", kLargerFactor },
        { u"small", 1 / kLargerFactor },
    } };
    for (const auto &[name, factor] : kFactors) {
        if (tag == QStringView(name))
            return factor;
    }
    return std::nullopt;
}

} // namespace

// Sets the points directly instead of through setSize, so the editor's size is neither limited nor
// marked as given.
THtmlFontStyle rootFontStyle(double editorPoints)
{
    THtmlFontStyle style;
    style.points = editorPoints;
    return style;
}

// The tag is compared exactly, so it must come in lower case.
THtmlElementDefaults elementDefaults(QStringView tag)
{
    static const QStringList kKeepingSpace { u"pre"_s, u"listing"_s, u"xmp"_s, u"plaintext"_s };
    return { elementSizeFactor(tag), kKeepingSpace.contains(tag) };
}

void applyElementDefaults(THtmlFontStyle &style, const THtmlElementDefaults &defaults)
{
    // The style must still hold the inherited size here. From 10 points h1 gives 20; after a size
    // of the element's own, the factor would come on top of that.
    if (defaults.sizeFactor)
        setSize(style, style.points * *defaults.sizeFactor);
    if (defaults.keepsSpace)
        style.space = THtmlSpace::Keep;
}

void applyFontAttributes(
    THtmlFontStyle &style, QStringView face, QStringView size, double editorPoints)
{
    if (QStringList families = familyList(face); !families.isEmpty())
        style.families = std::move(families);
    size = size.trimmed();
    if (size.isEmpty())
        return;
    // HTML's seven sizes, 3 being the normal one; "+1" and "-1" count from it.
    bool ok = false;
    const int given = size.toInt(&ok);
    // A size that is not a whole number, such as "12px", is ignored; the face above has been
    // applied by then.
    if (!ok)
        return;
    // Bounded before the step is counted: "+2147483647" would overflow it.
    const int number = std::clamp(given, -7, 7);
    const bool relative = size.front() == u'+' || size.front() == u'-';
    // The step is also the index into the keywords, where 3 is "medium". With an editor size of 10
    // points, "+1" gives step 4, "large", and 12 points; "-7" gives -4, which is raised to 1,
    // "x-small", and 7.5 points.
    const int step = std::clamp(relative ? 3 + number : number, 1, 7);
    setSize(style, kSizeKeywords.at(size_t(step)).second * editorPoints);
}

THtmlDeclarations readStyleAttribute(QStringView declarations)
{
    THtmlDeclarations declared;
    // A semicolon inside a quoted family name does not end the declaration.
    for (const QStringView declaration : splitOutsideCssStrings(declarations, u';'))
        readDeclaration(declared, declaration);
    return declared;
}

// Takes the parent's style apart from the element's own, because by now the latter may hold a size
// from the element defaults.
void applyDeclarations(THtmlFontStyle &style, const THtmlFontStyle &inherited,
    const THtmlDeclarations &declarations, double editorPoints)
{
    if (!declarations.families.isEmpty())
        style.families = declarations.families;
    // With 10 points inherited, an h1 stands at 20 here, and "font-size: 1.5em" makes it 15, not
    // 30.
    applySize(style, declarations.size, inherited.points, editorPoints);
    if (declarations.space)
        style.space = *declarations.space;
    // Hiding only adds up: once the style is hidden, no declaration of the element shows it again.
    style.hidden = style.hidden || declarations.hidden;
}

} // namespace zindle

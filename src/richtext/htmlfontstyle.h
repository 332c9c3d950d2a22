// The font an element of pasted HTML gives its text: family and size, read
// from the element's kind, a <font>'s face and size, and the CSS of its style
// attribute. Other properties are not read, except the two that decide which
// text there is: display:none and white-space.
#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

namespace zindle {

// The sizes a pasted text keeps, in points: as many as the size boxes take.
inline constexpr double kSmallestPastedPoints = 1;
inline constexpr double kLargestPastedPoints = 1638;

enum class THtmlSpace {
    Collapse, // runs of white space are one space, line breaks too
    Keep, // every space and line break stands (pre, pre-wrap)
    KeepLines, // spaces collapse, line breaks stand (pre-line)
};

struct THtmlFontStyle
{
    // Empty when no element up to this one names a family.
    QStringList families;
    // The size its text is drawn at; the editor's size when none is given.
    double points = 0;
    // Whether an element up to this one gives a size.
    bool sizeGiven = false;
    THtmlSpace space = THtmlSpace::Collapse;
    bool hidden = false;
};

// A font size as a style attribute gives it, before it meets the sizes it
// may be relative to.
struct THtmlFontSize
{
    enum class TBase {
        None, // no size given
        Points, // value is the size
        Inherited, // value is a factor on the inherited size (em, %, larger)
        Editor, // value is a factor on the editor's size (keywords, rem)
    };
    TBase base = TBase::None;
    double value = 0;
};

// What a style attribute declares that a paste keeps. It depends on nothing
// but the attribute's text, so one reading serves every element that repeats
// the attribute, as pasted HTML does thousands of times.
struct THtmlDeclarations
{
    QStringList families;
    THtmlFontSize size;
    std::optional<THtmlSpace> space;
    bool hidden = false;
};

// The style of a document's root: the editor's size, nothing given.
THtmlFontStyle rootFontStyle(double editorPoints);

// What an element's own kind gives its text (headings, big, small, pre).
struct THtmlElementDefaults
{
    // A factor on the inherited size.
    std::optional<double> sizeFactor;
    bool keepsSpace = false;
};

// The defaults of the element named tag, in lower case.
THtmlElementDefaults elementDefaults(QStringView tag);

// Applies an element's defaults, relative to the style it inherits.
void applyElementDefaults(THtmlFontStyle &style, const THtmlElementDefaults &defaults);

// A <font> element's face and size attributes (either may be empty).
void applyFontAttributes(
    THtmlFontStyle &style, QStringView face, QStringView size, double editorPoints);

// The declarations of a style attribute.
THtmlDeclarations readStyleAttribute(QStringView declarations);

// Applies a style attribute's declarations, relative to the inherited style
// (given separately: em and % refer to it, not to what the element itself set
// before).
void applyDeclarations(THtmlFontStyle &style, const THtmlFontStyle &inherited,
    const THtmlDeclarations &declarations, double editorPoints);

} // namespace zindle

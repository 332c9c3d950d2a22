// Pasted HTML read into text with each character's family and size: what a
// browser shows as text, in the faces the HTML gives it, and nothing else.
#include "htmlstylesheet.h"
#include "pastedhtml.h"
#include "rownames.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;

// The size that relative sizes start from when no element around the text sets one: a font size of
// -1 gives 10 * 8 / 9, and an h1 gives 20. Text that gets no size from the HTML does not take this
// value but reads as 0.
constexpr double kEditorPoints = 10;

// One run as the test writes it: its text, families and size.
struct TRunText
{
    QString text;
    QStringList families;
    // 0 when the HTML gives the text no size, just as an empty families list means that it gives
    // no face.
    double points = 0;

    // Compares the families in their order and the points exactly, so an expected size has to be
    // the very double the reader computes.
    friend bool operator==(const TRunText &, const TRunText &) = default;
};

// Lets googletest print a run as its text, families and size when a comparison fails.
void PrintTo(const TRunText &run, std::ostream *out)
{
    *out << '"' << run.text.toStdString() << "\" [" << run.families.join(u", "_s).toStdString()
         << "] " << run.points;
}

std::vector<TRunText> runsOf(const TPastedText &pasted)
{
    // A pasted run holds only its length, so its text is found by adding up the lengths before it:
    // runs of 4 and 3 units cover offsets 0 to 3 and 4 to 6. The lengths must not add up to more
    // than the text, or sliced would go out of range.
    std::vector<TRunText> runs;
    qsizetype from = 0;
    for (const TPastedRun &run : pasted.runs) {
        runs.push_back(
            { pasted.text.sliced(from, run.length), run.format.families, run.format.points });
        from += run.length;
    }
    return runs;
}

// Paragraphs and line breaks are told apart in the pasted text: a new paragraph is U+2029 and a br
// element inside one is U+2028. Neither is a newline.
const QString kParagraph = QString(QChar::ParagraphSeparator);
const QString kLine = QString(QChar::LineSeparator);

struct PastedHtmlRow
{
    const char *name;
    QString html;
    // Neighbouring text of the same format is expected as one run, even across paragraphs. A
    // separator counts to the run of the text after it, so a second paragraph in another face is
    // expected as the separator and its text together; an empty paragraph's separator has no
    // family and size 0.
    std::vector<TRunText> runs;
};

class PastedHtmlTest : public testing::TestWithParam<PastedHtmlRow>
{
};

TEST_P(PastedHtmlTest, ReadsTheTextAndItsFaces)
{
    // The size passed in serves as the base for relative sizes, which is why the expected points
    // of some rows are fractions or multiples of 10.
    const TPastedText pasted = readPastedHtml(GetParam().html, kEditorPoints);
    EXPECT_EQ(runsOf(pasted), GetParam().runs);
    // Both flags stay false in all these rows, although some drop pictures, scripts, hidden text,
    // or style rules past a bound. They tell of text cut at its end and of characters cut short,
    // not of markup that was passed over.
    EXPECT_FALSE(pasted.leftOut.end);
    EXPECT_FALSE(pasted.leftOut.parts);
}

// " c0 c1 c2 ...": as many classes, each of its own.
QString numberedClasses(qsizetype count)
{
    // Starts each class with a blank so that the list can be appended straight after another class
    // name: a count of 2 gives " c0 c1".
    QString classes;
    for (qsizetype i = 0; i < count; ++i)
        classes += u" c"_s + QString::number(i);
    return classes;
}

// The families are lists because a face can come with fallbacks: a row whose CSS names a generic
// family after this one expects both, in that order.
const QStringList kSerif { u"DejaVu Serif"_s };
const QStringList kMono { u"DejaVu Sans Mono"_s };

// Sizes come out in points. 16px is 12 and 1in is 72; inside a 20pt element 0.5em is 10 and 150%
// is 30. Font element sizes are held to the range 1 to 7, which from a base of 10 runs from 7.5 to
// 30, even for numbers at the ends of int. CSS sizes are held between 1 and 1638, while a negative
// one is ignored and leaves 0. For the class bound, the repeated a counts once, so a, b and the
// numbered classes fill it exactly, and d, one past it, gets no 40pt.
INSTANTIATE_TEST_SUITE_P(Html, PastedHtmlTest,
    testing::Values(
        PastedHtmlRow { "OwnCopyKeepsSpacesEmptyParagraphsAndLineBreaks",
            u"<html><head><meta charset=\"utf-8\"></head><body>"
            u"<p style=\"margin:0;white-space:pre-wrap\">"
            u"<span style=\"font-family:'DejaVu Serif';font-size:23pt\">a  b</span>"
            u"<span style=\"font-family:'DejaVu Sans Mono';font-size:7pt\">c<br>d</span></p>"
            u"<p style=\"margin:0;white-space:pre-wrap\"><br></p>"
            u"<p style=\"margin:0;white-space:pre-wrap\">"
            u"<span style=\"font-family:'DejaVu Serif';font-size:23pt\">e</span></p>"
            u"</body></html>"_s,
            { { u"a  b"_s, kSerif, 23 }, { u"c"_s + kLine + u"d"_s, kMono, 7 },
                { kParagraph, {}, 0 }, { kParagraph + u"e"_s, kSerif, 23 } } },
        PastedHtmlRow { "PicturesAndObjectMarksAreLeftOut",
            u"a<img src=\"x.png\"><object data=\"y\">fallback</object>b&#xFFFC;c"_s,
            { { u"abc"_s, {}, 0 } } },
        PastedHtmlRow { "WhiteSpaceCollapsesOutsideKeepingElements",
            u"<p>  one \n\t two  </p><pre>x\n  y</pre>"_s,
            { { u"one two"_s + kParagraph + u"x"_s + kParagraph + u"  y"_s, {}, 0 } } },
        PastedHtmlRow { "TableCellsArePartedByTabsAndRowsByParagraphs",
            u"<table><tr><td>a</td><td>b</td></tr><tr><td colspan=1000000>c</td></tr></table>"_s,
            { { u"a\tb"_s + kParagraph + u"c"_s, {}, 0 } } },
        PastedHtmlRow { "ABreakThatEndsABlockMakesNoLine",
            u"<div>a<br></div><div>b<br><br>c</div>"_s,
            { { u"a"_s + kParagraph + u"b"_s + kLine + kLine + u"c"_s, {}, 0 } } },
        PastedHtmlRow { "ScriptsStyleSheetsAndHiddenTextAreLeftOut",
            u"<head><title>t</title><style>p{}</style></head><script>x()</script>"
            u"<span style=\"display:none\">h</span><span hidden>i</span>shown"_s,
            { { u"shown"_s, {}, 0 } } },
        PastedHtmlRow { "FontElementGivesFaceAndOneOfSevenSizes",
            u"<font face=\"DejaVu Sans Mono, monospace\" size=\"5\">x</font>"
            u"<font size=\"-1\">y</font>"_s,
            { { u"x"_s, kMono + QStringList { u"monospace"_s }, 15 },
                { u"y"_s, {}, 10 * 8.0 / 9 } } },
        PastedHtmlRow { "FontSizesAtTheEndsOfTheNumbersStayWithinTheSeven",
            u"<font size=\"+2147483647\">a</font><font size=\"-2147483648\">b</font>"
            u"<font size=\"2147483647\">c</font><font size=\"-2147483647\">d</font>"
            u"<font size=\"+7\">e</font>"_s,
            { { u"a"_s, {}, 30 }, { u"b"_s, {}, 7.5 }, { u"c"_s, {}, 30 }, { u"d"_s, {}, 7.5 },
                { u"e"_s, {}, 30 } } },
        PastedHtmlRow { "CssSizesAreReadInPoints",
            u"<span style=\"font-size:16px\">p</span><span style=\"font-size:1in\">i</span>"
            u"<div style=\"font-size:20pt\"><span style=\"font-size:0.5em\">e</span>"
            u"<span style=\"font-size:150%\">c</span></div>"
            u"<span style=\"font-size:x-large\">k</span>"_s,
            { { u"p"_s, {}, 12 }, { u"i"_s, {}, 72 }, { kParagraph + u"e"_s, {}, 10 },
                { u"c"_s, {}, 30 }, { kParagraph + u"k"_s, {}, 15 } } },
        PastedHtmlRow { "SizesStayWithinWhatTheSizeBoxesTake",
            u"<span style=\"font-size:1e9px;letter-spacing:1e9px\">big</span>"
            u"<span style=\"font-size:0.001pt\">small</span>"
            u"<span style=\"font-size:-4pt\">none</span>"_s,
            { { u"big"_s, {}, 1638 }, { u"small"_s, {}, 1 }, { u"none"_s, {}, 0 } } },
        PastedHtmlRow { "HeadingsAreSizedAsBrowsersSizeThem",
            u"<h1>a</h1><h2 style=\"font-family:'DejaVu Serif'\">b</h2>"_s,
            { { u"a"_s, {}, 20 }, { kParagraph + u"b"_s, kSerif, 15 } } },
        PastedHtmlRow { "FontShorthandGivesSizeAndFamilies",
            u"<span style=\"font: italic bold 14pt / 2 'DejaVu Serif', serif\">s</span>"
            u"<span style=\"font: 700 condensed\">n</span>"_s,
            { { u"s"_s, kSerif + QStringList { u"serif"_s }, 14 }, { u"n"_s, {}, 0 } } },
        PastedHtmlRow { "StyleAttributeWinsOverTheFontElement",
            u"<font face=\"DejaVu Serif\" size=\"7\" "
            u"style=\"font-family: &quot;DejaVu Sans Mono&quot; !important; font-size: 9pt\">"
            u"w</font>"_s,
            { { u"w"_s, kMono, 9 } } },
        PastedHtmlRow { "AMetaCharsetDoesNotChangeTheText",
            u"<meta charset=\"iso-8859-1\"><meta http-equiv=\"Content-Type\" "
            u"content=\"text/html; charset=windows-1251\">caf\u00e9 \u20ac \U0001F382"_s,
            { { u"caf\u00e9 \u20ac \U0001F382"_s, {}, 0 } } },
        PastedHtmlRow { "DeepNestingKeepsItsTextInTheFaceOfTheDeepestStyledElement",
            u"<span style=\"font-family:'DejaVu Serif'\">"_s
                + u"<span style=\"font-size:11pt\">"_s.repeated(kMaxStyledNesting + 50)
                + u"<span style=\"font-size:30pt\">deep</span>"_s
                + u"</span>"_s.repeated(kMaxStyledNesting + 50) + u"</span>"_s,
            { { u"deep"_s, kSerif, 11 } } },
        // What a word processor's copy holds: the paragraph style's face in a
        // <style> block, and the rest on the text.
        PastedHtmlRow { "StyleBlockGivesAWordProcessorsParagraphsTheirFace",
            u"<!DOCTYPE html><html><head>"
            u"<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>"
            u"<style type=\"text/css\">\n"
            u"\t\t@page { size: 8.27in 11.69in; margin: 0.79in }\n"
            u"\t\tp { line-height: 115%; margin-bottom: 0.1in; background: transparent }\n"
            u"\t\tp.western { font-family: \"DejaVu Serif\"; font-size: 14pt }\n"
            u"\t</style></head><body lang=\"en-US\" dir=\"ltr\">"
            u"<p class=\"western\" style=\"line-height: 100%; margin-bottom: 0in\">\n"
            u"Standard <font face=\"DejaVu Sans Mono\"><font size=\"5\" "
            u"style=\"font-size: 20pt\">mono</font></font></p></body></html>"_s,
            { { u"Standard "_s, kSerif, 14 }, { u"mono"_s, kMono, 20 } } },
        PastedHtmlRow { "StyleBlockSelectorGroupsInAnOldCommentSkippingAtRules",
            u"<style><!--\n/* Style Definitions */\n"
            u"@media print { p { font-size: 99pt } }\n@import url(\"x.css\");\n"
            u"p.MsoNormal, li.MsoNormal, div.MsoNormal\n"
            u"\t{margin:0cm; font-size:11.0pt; font-family:\"DejaVu Serif\",serif;}\n"
            u"--></style><p class=MsoNormal>w</p>"_s,
            { { u"w"_s, kSerif + QStringList { u"serif"_s }, 11 } } },
        PastedHtmlRow { "MoreSpecificThenLaterRulesWinAndTheStyleAttributeOverAll",
            u"<style>.big{font-size:30pt} p{font-size:8pt;font-family:'DejaVu Serif'} "
            u"p{font-size:9pt} p.big{font-family:'DejaVu Sans Mono'} .gone{display:none}"
            u"</style><p>a</p><p class=\"gone\">hidden</p><p class=\" big\tbig \">b</p>"
            u"<p class=\"big\" style=\"font-size:7pt\">c</p><span class=\"big\">d</span>"_s,
            { { u"a"_s, kSerif, 9 }, { kParagraph + u"b"_s, kMono, 30 },
                { kParagraph + u"c"_s, kMono, 7 }, { kParagraph + u"d"_s, {}, 30 } } },
        PastedHtmlRow { "OnlyTypeAndClassSelectorsAreRead",
            u"<style>div p{font-size:40pt} #x{font-size:40pt} p:first-child{font-size:40pt} "
            u"[lang]{font-size:40pt} p.a.b{font-size:40pt} *{font-size:40pt} "
            u"P.A{font-family:'DejaVu Serif'}</style>"
            u"<div><p id=x lang=en class=\"a b\">t</p><p class=\"A\">u</p></div>"_s,
            { { u"t"_s, {}, 0 }, { kParagraph + u"u"_s, kSerif, 0 } } },
        PastedHtmlRow { "InterleavedRulesApplyInOrderUpToTheirBound",
            u"<style>.a{font-size:8pt} .b{font-size:9pt} .a{font-family:'DejaVu Serif'} "
            u".b{font-family:'DejaVu Sans Mono'} .a{font-size:11pt} .b{font-size:12pt} "
            u".a{font-size:13pt} .c{font-size:1pt} .a{font-size:40pt}</style>"
            u"<p class=\"a b\">t</p>"_s,
            { { u"t"_s, kMono, 13 } } },
        // An element is matched again after every <style> block: what it
        // got before does not hold for the rules that came since.
        PastedHtmlRow { "LaterStyleBlocksApplyToTheElementsAfterThem",
            u"<style>.a{font-size:8pt}</style><p class=a>x</p>"
            u"<style>.a{font-size:9pt}</style><p class=a>y</p>"_s,
            { { u"x"_s, {}, 8 }, { kParagraph + u"y"_s, {}, 9 } } },
        // A class given again takes no place among those matched.
        PastedHtmlRow { "ClassesPastTheirBoundAreNotMatchedAndRepeatsCountOnce",
            u"<style>.b{font-family:'DejaVu Serif'} .d{font-size:40pt}</style><p class=\""_s
                + u"a "_s.repeated(kMaxElementClasses + 4) + u"b"_s
                + numberedClasses(kMaxElementClasses - 2) + u" d\">t</p>"_s,
            { { u"t"_s, kSerif, 0 } } },
        PastedHtmlRow { "StyleSheetTextPastItsBoundIsNotRead",
            u"<style>p{font-family:'DejaVu Serif'} /*"_s + u"x"_s.repeated(kMaxStyleSheetCharacters)
                + u"*/ p{font-size:40pt}</style><p>t</p>"_s,
            { { u"t"_s, kSerif, 0 } } },
        PastedHtmlRow { "RulesPastTheirBoundAreNotRead",
            u"<style>"_s + u"p.c{font-family:'DejaVu Serif'}"_s.repeated(kMaxStyleRules)
                + u"p{font-size:40pt}</style><p class=c>t</p>"_s,
            { { u"t"_s, kSerif, 0 } } }),
    zindle::test::kRowName);

// The text is cut at the bound, and the cut is told; within it, nothing is.
struct PastedBoundRow
{
    const char *name;
    // Length of the text in UTF-16 units; it is made of the letter x, so units and characters are
    // the same number here.
    qsizetype characters;
    bool cut;
};

class PastedBoundTest : public testing::TestWithParam<PastedBoundRow>
{
};

TEST_P(PastedBoundTest, CutsOnlyWhatGoesPastTheBound)
{
    // A plain letter repeated cannot run into the bound on one character's code points, so only
    // the bound on the whole text is at work.
    const QString text = u"x"_s.repeated(GetParam().characters);
    const TPastedText pasted
        = readPastedHtml(u"<p style=\"font-size:12pt\">"_s + text + u"</p>"_s, kEditorPoints);
    EXPECT_EQ(pasted.leftOut.end, GetParam().cut);
    // Past the bound exactly kMaxPastedCharacters units remain; the paragraph markup around the
    // text does not count towards them.
    EXPECT_EQ(pasted.text.size(), std::min(GetParam().characters, kMaxPastedCharacters));
    TLeftOut plainLeftOut;
    // Plain text must be cut at the same length as HTML and report it the same way, so a paste
    // does not depend on which of the two forms was offered.
    EXPECT_EQ(pastedPlainText(text, &plainLeftOut).size(), pasted.text.size());
    EXPECT_EQ(plainLeftOut.end, GetParam().cut);
}

// The bound itself is still allowed: kMaxPastedCharacters units pass whole, and one more is enough
// for a cut.
INSTANTIATE_TEST_SUITE_P(Bound, PastedBoundTest,
    testing::Values(PastedBoundRow { "AtTheBound", kMaxPastedCharacters, false },
        PastedBoundRow { "PastTheBound", kMaxPastedCharacters + 1, true }),
    zindle::test::kRowName);

// A character (a grapheme cluster) keeps its first kMaxCharacterCodePoints
// code points, also when the HTML gives it in pieces of different faces.
struct PastedCharacterRow
{
    const char *name;
    QString html;
    QString text;
    // Whether code points inside a character were dropped. This is reported apart from the cut at
    // the end of the text, which must not be set in these rows.
    bool partsLeftOut;
};

class PastedCharacterTest : public testing::TestWithParam<PastedCharacterRow>
{
};

TEST_P(PastedCharacterTest, KeepsACharactersFirstCodePoints)
{
    const TPastedText pasted = readPastedHtml(GetParam().html, kEditorPoints);
    // Compares the text alone, because a character given in pieces may be spread over runs of
    // different faces.
    EXPECT_EQ(pasted.text, GetParam().text);
    EXPECT_EQ(pasted.leftOut.parts, GetParam().partsLeftOut);
    EXPECT_FALSE(pasted.leftOut.end);
    // The runs must still fit the text after code points were dropped: none may be left empty, and
    // together they must cover it to the end. A run that kept its length from before the cut would
    // shift the format of all text after it.
    qsizetype covered = 0;
    for (const TPastedRun &run : pasted.runs) {
        EXPECT_GT(run.length, 0);
        covered += run.length;
    }
    EXPECT_EQ(covered, pasted.text.size());
    // The plain form of a text with no markup in it is read alike.
    if (!GetParam().html.contains(u'<')) {
        // The same string goes through the plain text reader, which must drop the same code
        // points. Rows with a tag are passed over, since there the markup itself would be text.
        TLeftOut leftOut;
        EXPECT_EQ(pastedPlainText(GetParam().html, &leftOut), GetParam().text);
        EXPECT_EQ(leftOut.parts, GetParam().partsLeftOut);
    }
}

const QString kAcute = u"\u0301"_s;
// The base letter takes one of the code points, so this many marks may follow it.
const qsizetype kMarksKept = kMaxCharacterCodePoints - 1;
// A combining mark outside the first plane: two UTF-16 units.
const QString kAstralMark = u"\U0001D167"_s;
// Two code points, the emoji and a zero-width joiner, so kMaxCharacterCodePoints / 2 of these fill
// the bound exactly.
const QString kJoinedWoman = u"\U0001F469\u200D"_s;

// The count runs across element borders: in AcrossFaces, with a bound of 32, the first span uses
// 21 code points, the second keeps 11 of its 20 accents, and the third loses its 5 accents but
// keeps the x. It starts again at each new character, so two letters with full sets of marks both
// stay whole. It counts code points and not UTF-16 units, so 31 marks of two units are kept as 62
// units.
INSTANTIATE_TEST_SUITE_P(Characters, PastedCharacterTest,
    testing::Values(PastedCharacterRow { "AtTheBound", u"a"_s + kAcute.repeated(kMarksKept),
                        u"a"_s + kAcute.repeated(kMarksKept), false },
        PastedCharacterRow { "PastTheBound", u"a"_s + kAcute.repeated(kMarksKept + 9) + u"b"_s,
            u"a"_s + kAcute.repeated(kMarksKept) + u"b"_s, true },
        PastedCharacterRow { "EachLetterItsOwn", (u"a"_s + kAcute.repeated(kMarksKept)).repeated(2),
            (u"a"_s + kAcute.repeated(kMarksKept)).repeated(2), false },
        PastedCharacterRow { "AcrossFaces",
            u"<span style=\"font-size:20pt\">a"_s + kAcute.repeated(20)
                + u"</span><span style=\"font-size:30pt\">"_s + kAcute.repeated(20)
                + u"</span><span style=\"font-size:40pt\">"_s + kAcute.repeated(5) + u"x</span>"_s,
            u"a"_s + kAcute.repeated(kMarksKept) + u"x"_s, true },
        PastedCharacterRow { "MarksOfTwoUnits", u"a"_s + kAstralMark.repeated(kMarksKept + 1),
            u"a"_s + kAstralMark.repeated(kMarksKept), true },
        PastedCharacterRow { "JoinedEmoji", kJoinedWoman.repeated(20) + u"\U0001F469"_s,
            kJoinedWoman.repeated(kMaxCharacterCodePoints / 2), true },
        PastedCharacterRow { "HangulJamo", u"\u1100"_s.repeated(kMaxCharacterCodePoints + 8),
            u"\u1100"_s.repeated(kMaxCharacterCodePoints), true }),
    zindle::test::kRowName);

// However a kept part ends, it does not join the character after it: no
// character of the pasted text, HTML or plain, is longer than the bound, and
// each character given keeps a character of its own.
struct JoiningCharacterRow
{
    const char *name;
    // One character longer than the bound, whose first code points would
    // join the next one.
    QString character;
};

class JoiningCharacterTest : public testing::TestWithParam<JoiningCharacterRow>
{
};

// The code points of each character, as the editor segments the text.
std::vector<qsizetype> characterLengths(const QString &text)
{
    std::vector<qsizetype> lengths;
    // Splits at grapheme boundaries, so whatever joins into one visible character is measured as
    // one.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary gives -1 once there is no further boundary, which ends the loop; an empty
    // text gives no lengths. Converting to UCS-4 makes a surrogate pair count as one code point.
    for (qsizetype start = 0, end = finder.toNextBoundary(); end > 0;
         start = end, end = finder.toNextBoundary())
        lengths.push_back(QStringView(text).sliced(start, end - start).toUcs4().size());
    return lengths;
}

TEST_P(JoiningCharacterTest, NoCharacterIsLongerThanTheBoundAfterTheCut)
{
    constexpr qsizetype kCharacters = 200;
    // Repeating the character puts a fresh one right after every cut. If a kept part could still
    // join what follows, neighbours would merge into fewer and longer characters.
    const QString text = GetParam().character.repeated(kCharacters);
    TLeftOut plainLeftOut;
    const QString plain = pastedPlainText(text, &plainLeftOut);
    const TPastedText html = readPastedHtml(u"<p>"_s + text + u"</p>"_s, kEditorPoints);
    // Each row's character has more than 32 code points, for example 20 * 2 + 1 + 10 = 51 in the
    // joiner chain, so both readers must report dropped parts.
    EXPECT_TRUE(plainLeftOut.parts);
    EXPECT_TRUE(html.leftOut.parts);
    // Both readers must make the same cut, including how they keep the kept part from joining the
    // next character.
    EXPECT_EQ(html.text, plain);
    for (const QString &pasted : { plain, html.text }) {
        const std::vector<qsizetype> lengths = characterLengths(pasted);
        // Exactly 200 characters must remain: fewer would mean that some merged or vanished, more
        // that a cut split one in two.
        EXPECT_EQ(qsizetype(lengths.size()), kCharacters);
        // The longest character is checked as well as the count, since a right count alone would
        // not show that every one was shortened.
        EXPECT_LE(*std::max_element(lengths.begin(), lengths.end()), kMaxCharacterCodePoints);
    }
}

// The rows differ in what the kept part ends with. A joiner, a prepended mark or a leading
// consonant would pull in the start of the next repeat, while an accent after a letter would not,
// as the next repeat begins with a new base letter. The last row repeats that with marks of two
// units, where a cut counted in units would fall in the wrong place.
INSTANTIATE_TEST_SUITE_P(Characters, JoiningCharacterTest,
    testing::Values(
        // Emoji joined by zero-width joiners, then accents: the first 32 code
        // points end in a joiner, which joins the next woman.
        JoiningCharacterRow { "ZeroWidthJoinerChain",
            kJoinedWoman.repeated(20) + u"\U0001F469"_s + kAcute.repeated(10) },
        // Prepended marks (Arabic number signs) join whatever follows them.
        JoiningCharacterRow { "PrependedMarks", u"\u0600"_s.repeated(40) + u"a"_s },
        // Leading consonants join the next syllable's leading consonant.
        JoiningCharacterRow { "HangulLeadingConsonants", u"\u1100"_s.repeated(40) + u"\u1161"_s },
        JoiningCharacterRow { "CombiningMarks", u"a"_s + kAcute.repeated(40) },
        JoiningCharacterRow { "MarksOfTwoUnits", u"a"_s + kAstralMark.repeated(40) }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

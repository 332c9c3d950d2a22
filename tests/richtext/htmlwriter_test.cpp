// The HTML writer: what a reader of HTML gets back character by character,
// and what the writer leaves out.
#include "htmlwriter.h"
#include "styleddocument.h"
#include "styledselection.h"

#include <QTextBlock>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::test::selection;
using zindle::test::styledDocument;

// One UTF-16 unit with the format it was read with; a paragraph break has an empty family and size
// 0.
struct TReadBack
{
    QString text;
    QString family;
    double points;
};

// Every UTF-16 unit of an HTML text as Qt's HTML reader sees it; paragraph
// breaks read as "\n".
std::vector<TReadBack> readBack(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    std::vector<TReadBack> units;
    // QTextDocument keeps paragraphs as blocks without a break character in their fragments, so a
    // break is added before every block but the first.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            units.push_back({ u"\n"_s, {}, 0 });
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Going by QChar splits a character outside the first plane into its two surrogates,
            // each with the format of the fragment. The expected list is split the same way.
            for (const QChar c : fragment.text()) {
                units.push_back(
                    { QString(c), fragment.charFormat().fontFamilies().toStringList().join(u','),
                        fragment.charFormat().fontPointSize() });
            }
        }
    }
    return units;
}

TEST(HtmlWriter, EveryCharacterReadsBackWithItsFamilyAndSize)
{
    // The sample holds what HTML tends to lose: leading, trailing and doubled spaces, markup
    // characters, a combining accent, a surrogate pair and a fractional size. It makes 7 + 1 + 5
    // units, a break and 7 more, 21 in all.
    const TStyledText text { { { u"  <a&b>"_s, u"DejaVu Serif"_s, 31 },
                                 { u" "_s, u"DejaVu Sans Mono"_s, 7 },
                                 { u"\u00e9e\u0301\U0001F600"_s, u"DejaVu Sans"_s, 10.5 } },
        { { u"\u6f22 \"x\"  "_s, u"DejaVu Serif"_s, 12 } } };
    const std::vector<TReadBack> units = readBack(htmlFromStyledText(text));

    std::vector<TReadBack> expected;
    bool firstParagraph = true;
    for (const TStyledParagraph &paragraph : text) {
        if (!firstParagraph)
            expected.push_back({ u"\n"_s, {}, 0 });
        firstParagraph = false;
        for (const TStyledRun &run : paragraph) {
            for (const QChar c : run.text)
                expected.push_back({ QString(c), run.family, run.points });
        }
    }
    // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(units.size(), expected.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i].text, expected[i].text) << "unit " << i;
        // A break belongs to no run, so it has no family or size to compare.
        if (expected[i].text == u"\n"_s)
            continue;
        EXPECT_EQ(units[i].family, expected[i].family) << "unit " << i;
        EXPECT_EQ(units[i].points, expected[i].points) << "unit " << i;
    }
}

TEST(HtmlWriter, QuotesAFamilyNameForCssInsideTheAttribute)
{
    // The name passes through two layers of quoting: the apostrophe is escaped with a backslash
    // for the CSS string, and the double quotes become entities for the attribute around it.
    // Reading it back must undo both.
    const QString html = htmlFromStyledText({ { { u"a"_s, u"O'Neil \"Sans\""_s, 12 } } });
    EXPECT_TRUE(html.contains(u"font-family:'O\\'Neil &quot;Sans&quot;'"_s)) << qPrintable(html);
    EXPECT_EQ(readBack(html).front().family, u"O'Neil \"Sans\""_s);
}

TEST(HtmlWriter, StatesOnlyFamilyAndSize)
{
    const QString html = htmlFromStyledText(
        { { { u"a"_s, u"DejaVu Serif"_s, 12 }, { u"b"_s, u"DejaVu Sans"_s, 13 } } });
    for (const QString &left : { u"font-weight"_s, u"font-style"_s, u"-qt-"_s, u"text-indent"_s,
             u"<style"_s, u"DOCTYPE"_s })
        EXPECT_FALSE(html.contains(left)) << qPrintable(left) << " in " << qPrintable(html);
    // Two runs of different faces make two spans, with no further span around them.
    EXPECT_EQ(html.count(u"<span"_s), 2);
}

// A text styled one character at a time, as a run with random sizes leaves
// it, costs far less than Qt's own HTML of the same selection.
TEST(HtmlWriter, IsSmallerThanQtsHtmlForAStyledText)
{
    auto document = styledDocument(
        { { u"Ab"_s, u"DejaVu Serif"_s, 17 }, { u"c "_s, u"DejaVu Sans Mono"_s, 23 },
            { u"de"_s, u"DejaVu Sans"_s, 11 }, { u"f"_s, u"DejaVu Serif"_s, 40 } });
    const QTextCursor all = selection(*document);
    const qsizetype ours = htmlFromStyledText(styledSelection(all)).toUtf8().size();
    const qsizetype qts = all.selection().toHtml().toUtf8().size();
    // Doubling our size before comparing demands less than half of Qt's bytes, not merely fewer.
    EXPECT_LT(ours * 2, qts) << ours << " bytes against " << qts;
}

} // namespace

} // namespace zindle

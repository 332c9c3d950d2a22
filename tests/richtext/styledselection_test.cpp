// Reading a selection of a real document into runs.
#include "rownames.h"
#include "styleddocument.h"
#include "styledselection.h"

#include <QFontInfo>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;
using zindle::test::selection;
using zindle::test::styledDocument;

// Builds documents with known formats, selects text in them and checks the paragraphs and runs
// that styledSelection returns. Tests that compare whole results pass them through runs, which
// copies them into TRun, a type that can be compared and printed. The family and size tests look
// at one field of the first run instead.
struct TRun
{
    QString text;
    QString family;
    double points;
    bool operator==(const TRun &) const = default;
};

std::ostream &operator<<(std::ostream &out, const TRun &run)
{
    return out << '{' << qPrintable(run.text) << ", " << qPrintable(run.family) << ", "
               << run.points << '}';
}

// The paragraph is added before its runs are looked at, so one without runs stays in the result as
// an empty list.
std::vector<std::vector<TRun>> runs(const TStyledText &text)
{
    std::vector<std::vector<TRun>> paragraphs;
    for (const TStyledParagraph &paragraph : text) {
        paragraphs.emplace_back();
        for (const TStyledRun &run : paragraph)
            paragraphs.back().push_back({ run.text, run.family, run.points });
    }
    return paragraphs;
}

TEST(StyledSelection, ClipsTheFragmentsAtBothEnds)
{
    // The document reads abcdef with the format change at position 3; positions 1 to 5 take bcde
    // and so cut into both fragments.
    auto document = styledDocument(
        { { u"abc"_s, u"DejaVu Serif"_s, 12 }, { u"def"_s, u"DejaVu Sans Mono"_s, 20 } });
    EXPECT_EQ(runs(styledSelection(selection(*document, 1, 5))),
        (std::vector<std::vector<TRun>> {
            { { u"bc"_s, u"DejaVu Serif"_s, 12 }, { u"de"_s, u"DejaVu Sans Mono"_s, 20 } } }));
}

TEST(StyledSelection, JoinsNeighboursOfTheSameFace)
{
    // Two formats that differ (one asks to skip shaping) but draw the same.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({ u"DejaVu Serif"_s });
    plain.setFontPointSize(12);
    QTextCharFormat unshaped = plain;
    // The strategy makes the two formats unequal; with equal ones Qt would keep ab and cd as one
    // fragment and nothing would be left to join.
    unshaped.setFontStyleStrategy(QFont::PreferNoShaping);
    cursor.insertText(u"ab"_s, plain);
    cursor.insertText(u"cd"_s, unshaped);
    EXPECT_EQ(runs(styledSelection(selection(document))),
        (std::vector<std::vector<TRun>> { { { u"abcd"_s, u"DejaVu Serif"_s, 12 } } }));
}

TEST(StyledSelection, SplitsParagraphsAndKeepsAnEmptyOne)
{
    // Two line ends in a row make a middle paragraph without runs, which must come through for
    // blank lines to survive.
    auto document = styledDocument({ { u"ab\n\nc"_s, u"DejaVu Serif"_s, 12 } });
    EXPECT_EQ(runs(styledSelection(selection(*document))),
        (std::vector<std::vector<TRun>> {
            { { u"ab"_s, u"DejaVu Serif"_s, 12 } }, {}, { { u"c"_s, u"DejaVu Serif"_s, 12 } } }));
}

TEST(StyledSelection, AnEmptySelectionIsOneEmptyParagraph)
{
    auto document = styledDocument({ { u"ab"_s, u"DejaVu Serif"_s, 12 } });
    EXPECT_EQ(
        runs(styledSelection(selection(*document, 1, 1))), (std::vector<std::vector<TRun>> { {} }));
}

struct FamilyRow
{
    const char *name;
    QStringList requested;
    QString drawn;
};

class StyledSelectionFamily : public testing::TestWithParam<FamilyRow>
{
};

// The name that reaches the clipboard is the family the editor draws with.
TEST_P(StyledSelectionFamily, NamesTheFamilyTheEditorDraws)
{
    QTextDocument document;
    // No row but the last expects this family, so falling back to the document font by mistake
    // fails the others.
    document.setDefaultFont(QFont(u"DejaVu Sans Mono"_s, 9));
    QTextCursor cursor(&document);
    QTextCharFormat format;
    // An empty list is not set at all, which leaves the format without a family and lets the
    // document font decide.
    if (!GetParam().requested.isEmpty())
        format.setFontFamilies(GetParam().requested);
    cursor.insertText(u"x"_s, format);
    const TStyledText text = styledSelection(selection(document));
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(text.front().size(), 1u);
    EXPECT_EQ(text.front().front().family, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(Names, StyledSelectionFamily,
    testing::Values(FamilyRow { "Installed", { u"DejaVu Serif"_s }, u"DejaVu Serif"_s },
        FamilyRow { "OtherLetterCase", { u"dejavu serif"_s }, u"DejaVu Serif"_s },
        FamilyRow { "WithFoundry", { u"DejaVu Serif [PfEd]"_s }, u"DejaVu Serif"_s },
        FamilyRow { "FirstInstalledOfAList", { u"No Such Face Zz"_s, u"DejaVu Serif"_s },
            u"DejaVu Serif"_s },
        FamilyRow { "NoneTakesTheDocumentFont", {}, u"DejaVu Sans Mono"_s }),
    zindle::test::kRowName);

TEST(StyledSelection, AnUnstyledCharacterTakesTheDocumentSize)
{
    auto document = styledDocument({ { u"a"_s, {}, 0 } });
    // Set after the text is in, so the size has to be looked up when the selection is read.
    document->setDefaultFont(QFont(u"DejaVu Sans"_s, 13));
    const TStyledText text = styledSelection(selection(*document));
    EXPECT_EQ(text.front().front().points, 13);
}

TEST(StyledSelection, APixelSizeBecomesPoints)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({ u"DejaVu Serif"_s });
    format.setProperty(QTextFormat::FontPixelSize, 32);
    cursor.insertText(u"x"_s, format);
    QFont font(u"DejaVu Serif"_s);
    font.setPixelSize(32);
    const TStyledText text = styledSelection(selection(document));
    // Points per pixel depend on the screen, 32 pixels being 24 points at 96 dots an inch, so the
    // expected size comes from QFontInfo. A QFont set in pixels answers -1 to pointSizeF, which
    // this check would catch.
    EXPECT_GT(text.front().front().points, 0);
    EXPECT_DOUBLE_EQ(text.front().front().points, QFontInfo(font).pointSizeF());
}

} // namespace

} // namespace zindle

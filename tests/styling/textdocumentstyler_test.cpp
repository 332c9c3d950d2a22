// The styling run's view of a bare QTextDocument, with no editor around it:
// a face is held until its size and both go in as one change, a face given
// alone still arrives, a run is one undo step, and the layout waits for the
// run's end.
#include "layouthold.h"
#include "textdocumentstyler.h"

#include <QAbstractTextDocumentLayout>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

const QString kSerif = u"DejaVu Serif"_s;
const QString kMono = u"DejaVu Sans Mono"_s;

// Selects the character at position, as the run does before each step.
void select(TTextDocumentStyler &styler, quint32 position)
{
    styler.SetSelStart(position);
    styler.SetSelLength(1);
}

// The face and size the document holds for the character at position: the
// family is empty and the size 0 where the run gave none.
struct TCharacterStyle
{
    QString family;
    qreal points = 0;
    bool operator==(const TCharacterStyle &) const = default;
};

void PrintTo(const TCharacterStyle &style, std::ostream *out)
{
    *out << '"' << style.family.toStdString() << "\" " << style.points;
}

TCharacterStyle styleAt(const QTextDocument &document, int position)
{
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    const QStringList families = format.fontFamilies().toStringList();
    return { families.value(0), format.fontPointSize() };
}

struct StylerStepsRow
{
    const char *name;
    std::function<void(TTextDocumentStyler &)> steps;
    // The styles of the text's three characters afterwards.
    std::array<TCharacterStyle, 3> styles;
    // The undo steps the document gained.
    int undoSteps;
};

void PrintTo(const StylerStepsRow &row, std::ostream *out)
{
    *out << row.name;
}

class TextDocumentStylerTest : public testing::TestWithParam<StylerStepsRow>
{
protected:
    QTextDocument document { u"abc"_s };
};

TEST_P(TextDocumentStylerTest, StylesTheDocumentInAsFewChangesAsTheStepsAllow)
{
    QSignalSpy undoCommands(&document, &QTextDocument::undoCommandAdded);
    {
        TTextDocumentStyler styler(&document);
        GetParam().steps(styler);
        EXPECT_EQ(undoCommands.count(), GetParam().undoSteps) << "before the view goes";
    }
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(styleAt(document, position), GetParam().styles[std::size_t(position)])
            << position;
}

const StylerStepsRow kStepsRows[] = {
    { "FaceIsHeldUntilItsSize",
        [](TTextDocumentStyler &styler) {
            select(styler, 0);
            styler.SetSelFontName(kSerif);
        },
        // The view merges what it holds when it goes.
        { { { kSerif, 0 }, {}, {} } }, 0 },
    { "FaceAndSizeAreOneChange",
        [](TTextDocumentStyler &styler) {
            select(styler, 1);
            styler.SetSelFontName(kSerif);
            styler.SetSelFontSize(20);
        },
        { { {}, { kSerif, 20 }, {} } }, 1 },
    { "FaceAloneArrivesWhenTheSelectionMoves",
        [](TTextDocumentStyler &styler) {
            select(styler, 0);
            styler.SetSelFontName(kSerif);
            select(styler, 2);
        },
        { { { kSerif, 0 }, {}, {} } }, 1 },
    { "SizeAloneKeepsTheFace",
        [](TTextDocumentStyler &styler) {
            select(styler, 2);
            styler.SetSelFontName(kMono);
            styler.SetSelFontSize(9);
            styler.SetSelFontSize(30);
        },
        { { {}, {}, { kMono, 30 } } }, 2 },
    { "RunIsOneUndoStep",
        [](TTextDocumentStyler &styler) {
            styler.beginRun();
            for (quint32 position : { 0u, 1u, 2u }) {
                select(styler, position);
                styler.SetSelFontName(position == 1 ? kMono : kSerif);
                styler.SetSelFontSize(qint32(10 + position));
            }
            styler.endRun();
        },
        { { { kSerif, 10 }, { kMono, 11 }, { kSerif, 12 } } }, 1 },
    { "FaceAloneArrivesWhenTheRunEnds",
        [](TTextDocumentStyler &styler) {
            styler.beginRun();
            select(styler, 1);
            styler.SetSelFontName(kMono);
            styler.endRun();
        },
        { { {}, { kMono, 0 }, {} } }, 1 },
};

INSTANTIATE_TEST_SUITE_P(Steps, TextDocumentStylerTest, testing::ValuesIn(kStepsRows),
    [](const testing::TestParamInfo<StylerStepsRow> &info) {
        return std::string(info.param.name);
    });

// --- What else a character carries -----------------------------------------

struct KeptPropertyRow
{
    const char *name;
    QTextFormat::Property property;
    QVariant value;
};

void PrintTo(const KeptPropertyRow &row, std::ostream *out)
{
    *out << row.name;
}

class TextDocumentStylerKeepsTest : public testing::TestWithParam<KeptPropertyRow>
{
};

// A run over a text whose first character carries something more than a
// face and a size: every character gets its face and size, and that one
// keeps what it had.
TEST_P(TextDocumentStylerKeepsTest, RunKeepsWhatElseACharacterCarries)
{
    const KeptPropertyRow &row = GetParam();
    QTextDocument document(u"abc"_s);
    QTextCursor first(&document);
    first.setPosition(1, QTextCursor::KeepAnchor);
    QTextCharFormat more;
    more.setProperty(row.property, row.value);
    first.mergeCharFormat(more);
    {
        TTextDocumentStyler styler(&document);
        styler.beginRun();
        for (quint32 position : { 0u, 1u, 2u }) {
            select(styler, position);
            styler.SetSelFontName(kSerif);
            styler.SetSelFontSize(qint32(10 + position));
        }
        styler.endRun();
    }
    for (int position = 0; position < 3; ++position) {
        EXPECT_EQ(styleAt(document, position), (TCharacterStyle { kSerif, qreal(10 + position) }))
            << position;
        QTextCursor cursor(&document);
        cursor.setPosition(position + 1);
        EXPECT_EQ(
            cursor.charFormat().property(row.property), position == 0 ? row.value : QVariant())
            << position;
    }
}

const KeptPropertyRow kKeptRows[] = {
    { "Bold", QTextFormat::FontWeight, QVariant(int(QFont::Bold)) },
    { "FamilyOfTheOlderKind", QTextFormat::OldFontFamily, QVariant(u"DejaVu Sans"_s) },
    { "Colour", QTextFormat::ForegroundBrush, QVariant(QBrush(Qt::red)) },
};

INSTANTIATE_TEST_SUITE_P(Properties, TextDocumentStylerKeepsTest, testing::ValuesIn(kKeptRows),
    [](const testing::TestParamInfo<KeptPropertyRow> &info) {
        return std::string(info.param.name);
    });

// --- The layout hold --------------------------------------------------------

const QSizeF kPage(300, 200);

struct LayoutHoldRow
{
    const char *name;
    std::function<void(TTextDocumentStyler &, QTextDocument &)> steps;
    // The page size while the steps are done and once the view has ended.
    QSizeF pageWhileHeld;
    QSizeF pageAfterwards;
};

void PrintTo(const LayoutHoldRow &row, std::ostream *out)
{
    *out << row.name;
}

class TextDocumentStylerLayoutTest : public testing::TestWithParam<LayoutHoldRow>
{
};

// Qt lays out no text on a page without a size, so the page size shows
// whether the layout is held; the text is laid out again once it is back.
TEST_P(TextDocumentStylerLayoutTest, HoldsTheLayoutUntilTheRunEnds)
{
    QTextDocument document(u"abc def"_s);
    document.setPageSize(kPage);
    {
        TTextDocumentStyler styler(&document);
        GetParam().steps(styler, document);
        EXPECT_EQ(document.pageSize(), GetParam().pageWhileHeld);
        styler.endRun();
    }
    EXPECT_EQ(document.pageSize(), GetParam().pageAfterwards);
    EXPECT_GT(document.documentLayout()->documentSize().height(), 0);
}

const LayoutHoldRow kLayoutRows[] = {
    { "RunHoldsIt", [](TTextDocumentStyler &styler, QTextDocument &) { styler.beginRun(); },
        QSizeF(0, 0), kPage },
    { "HeldBeforeTheRun",
        [](TTextDocumentStyler &styler, QTextDocument &) {
            styler.holdLayout();
            styler.beginRun();
        },
        QSizeF(0, 0), kPage },
    { "NoRunNoHold", [](TTextDocumentStyler &, QTextDocument &) {}, kPage, kPage },
    // The editor sets a new page size when it is resized during the run.
    { "PageSizeSetMeanwhileIsKept",
        [](TTextDocumentStyler &styler, QTextDocument &document) {
            styler.beginRun();
            document.setPageSize(QSizeF(500, 100));
        },
        QSizeF(500, 100), QSizeF(500, 100) },
};

INSTANTIATE_TEST_SUITE_P(Runs, TextDocumentStylerLayoutTest, testing::ValuesIn(kLayoutRows),
    [](const testing::TestParamInfo<LayoutHoldRow> &info) { return std::string(info.param.name); });

bool anyParagraphLaidOut(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 0)
            return true;
    }
    return false;
}

// A long text on a new page is laid out a piece at a time from the event
// loop. A hold taken meanwhile stops that: nothing is laid out while it lives
// (at no width, over the text as it changes), and all of it afterwards.
TEST(LayoutHoldTest, StopsALayoutUnderWayFromTheEventLoop)
{
    QTextDocument document(u"line\n"_s.repeated(20'000));
    document.documentLayout();
    document.setPageSize(kPage);
    ASSERT_TRUE(anyParagraphLaidOut(document));
    ASSERT_EQ(document.lastBlock().layout()->lineCount(), 0);
    {
        const TLayoutHold hold(&document);
        QTextCursor(&document).insertText(u"one paragraph"_s);
        QTest::qWait(50);
        EXPECT_FALSE(anyParagraphLaidOut(document));
    }
    EXPECT_EQ(document.pageSize(), kPage);
    EXPECT_GT(document.documentLayout()->documentSize().height(), 0);
    EXPECT_GT(document.lastBlock().layout()->lineCount(), 0);
}

} // namespace

} // namespace zindle

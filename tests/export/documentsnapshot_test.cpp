// The document that export work draws, made from a snapshot on the work's
// own thread, is the copy Qt itself makes of the document or the selection:
// the same formats, and the same picture.
#include "documentpng.h"
#include "documentsnapshot.h"
#include "laidoutdocument.h"
#include "rownames.h"
#include "styleddocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;
using zindle::test::styledDocument;

// An empty line with a large block font of its own, as Enter after large
// letters leaves it: its height comes from that font alone.
void appendEmptyLargeLine(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat large;
    large.setFontFamilies({ u"DejaVu Serif"_s });
    large.setFontPointSize(40);
    cursor.insertBlock(QTextBlockFormat(), large);
    cursor.insertBlock();
    cursor.insertText(u"after"_s);
}

std::unique_ptr<QTextDocument> manyFormats()
{
    auto document = styledDocument({ { u"Serif words "_s, u"DejaVu Serif"_s, 14 },
        { u"mono \u2028words\n"_s, u"DejaVu Sans Mono"_s, 30 },
        { u"sans \u00e0\u00e9 \u0645\u0631\u062d\u0628\u0627 \u4e2d\u6587\n\nlast"_s,
            u"DejaVu Sans"_s, 11 } });
    appendEmptyLargeLine(*document);
    QTextFrameFormat margins = document->rootFrame()->frameFormat();
    margins.setMargin(7);
    document->rootFrame()->setFrameFormat(margins);
    return document;
}

std::unique_ptr<QTextDocument> startsWithAnEmptyLine()
{
    auto document = styledDocument({ { u"\nafter an empty line"_s, u"DejaVu Serif"_s, 20 } });
    QTextCursor first(document.get());
    QTextCharFormat large;
    large.setFontPointSize(50);
    first.setBlockCharFormat(large);
    return document;
}

std::unique_ptr<QTextDocument> emptyWithLargeFont()
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat large;
    large.setFontPointSize(50);
    cursor.setBlockCharFormat(large);
    return document;
}

struct TSnapshotRow
{
    const char *name;
    std::function<std::unique_ptr<QTextDocument>()> document;
    // The selection [from, to); from < 0 stands for the whole document.
    int from = -1;
    int to = -1;
};

// Qt's own copy: clone() of the whole document, or the selection's fragment
// inserted into an empty document with the source's font, options and
// margins.
std::unique_ptr<QTextDocument> qtCopy(const QTextDocument &document, int from, int to)
{
    if (from < 0)
        return std::unique_ptr<QTextDocument>(document.clone());
    auto copy = std::make_unique<QTextDocument>();
    copy->setDefaultFont(document.defaultFont());
    copy->setDefaultTextOption(document.defaultTextOption());
    copy->rootFrame()->setFrameFormat(document.rootFrame()->frameFormat());
    QTextCursor(copy.get())
        .insertFragment(
            test::selection(const_cast<QTextDocument &>(document), from, to).selection());
    return copy;
}

TDocumentSnapshot snapshotOf(QTextDocument &document, int from, int to)
{
    if (from < 0)
        return TDocumentSnapshot::ofDocument(document);
    return TDocumentSnapshot::ofSelection(test::selection(document, from, to));
}

class DocumentSnapshotTest : public testing::TestWithParam<TSnapshotRow>
{
};

TEST_P(DocumentSnapshotTest, MakesTheCopyQtMakesOnAnotherThread)
{
    const TSnapshotRow &row = GetParam();
    const auto document = row.document();
    const auto expected = qtCopy(*document, row.from, row.to);
    const TDocumentSnapshot snapshot = snapshotOf(*document, row.from, row.to);
    // Made, laid out and drawn on a thread of its own, as export work does.
    QString html;
    int blocks = 0;
    QByteArray picture;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const auto made = snapshot.toDocument();
        html = made->toHtml();
        blocks = made->blockCount();
        wrapAt(*made, 300);
        picture = documentPng(*made, 2);
    }));
    thread->start();
    thread->wait();

    EXPECT_EQ(html.toStdString(), expected->toHtml().toStdString());
    EXPECT_EQ(blocks, expected->blockCount());
    wrapAt(*expected, 300);
    EXPECT_EQ(picture, documentPng(*expected, 2));
}

INSTANTIATE_TEST_SUITE_P(Documents, DocumentSnapshotTest,
    testing::Values(TSnapshotRow { "ManyFormatsAndBlocks", manyFormats },
        TSnapshotRow { "FirstLineEmpty", startsWithAnEmptyLine },
        TSnapshotRow { "EmptyWithALargeFont", emptyWithLargeFont },
        TSnapshotRow { "SelectionWithinALine", manyFormats, 3, 20 },
        TSnapshotRow { "SelectionFromTheStart", manyFormats, 0, 30 },
        TSnapshotRow { "SelectionAcrossLines", manyFormats, 8, 50 },
        TSnapshotRow { "SelectionFromALinesEnd", manyFormats, 21, 45 },
        TSnapshotRow { "SelectionToTheEnd", manyFormats, 5, -1 },
        TSnapshotRow { "SelectionOfTheFirstEmptyLine", startsWithAnEmptyLine, 0, 6 }),
    zindle::test::kRowName);

TEST(DocumentSnapshotTest, SharesNothingWithTheDocumentItWasTakenFrom)
{
    auto document = manyFormats();
    const TDocumentSnapshot snapshot = TDocumentSnapshot::ofDocument(*document);
    const QString html = snapshot.toDocument()->toHtml();
    // The editor goes on: new text, new formats, another default font.
    QTextCursor cursor(document.get());
    cursor.select(QTextCursor::Document);
    QTextCharFormat other;
    other.setFontPointSize(70);
    cursor.mergeCharFormat(other);
    cursor.insertText(u"typed over"_s);
    document->setDefaultFont(QFont(u"DejaVu Sans Mono"_s, 20));
    EXPECT_EQ(snapshot.toDocument()->toHtml(), html);
}

} // namespace

} // namespace zindle

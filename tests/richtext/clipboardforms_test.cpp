// The forms a copy offers, built from a real document.
#include "clipboardforms.h"
#include "htmlwriter.h"
#include "rtfwriter.h"
#include "styleddocument.h"
#include "styledselection.h"

#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using zindle::test::Selection;
using zindle::test::StyledDocument;

class ClipboardForms : public testing::Test
{
protected:
    std::unique_ptr<QTextDocument> document = StyledDocument(
        { { u"a\u00e0 "_s, u"DejaVu Serif"_s, 12 }, { u"b\nc\u2028d"_s, u"DejaVu Sans"_s, 20 } });
    std::unique_ptr<QMimeData> data { ClipboardFormsFromSelection(Selection(*document)) };
};

TEST_F(ClipboardForms, OffersRtfHtmlAndPlainTextOnly)
{
    EXPECT_EQ(data->formats(), kClipboardFormats);
    EXPECT_EQ(kClipboardFormats, (QStringList { u"text/rtf"_s, u"text/html"_s, u"text/plain"_s }));
}

TEST_F(ClipboardForms, EachFormIsItsWritersOutputOfTheSelection)
{
    const TStyledText styled = StyledSelection(Selection(*document));
    EXPECT_EQ(data->data(u"text/rtf"_s), RtfFromStyledText(styled));
    EXPECT_EQ(data->html(), HtmlFromStyledText(styled));
}

TEST_F(ClipboardForms, PlainTextBreaksParagraphsAndLinesWithLineFeeds)
{
    EXPECT_EQ(data->text(), u"a\u00e0 b\nc\nd"_s);
}

} // namespace

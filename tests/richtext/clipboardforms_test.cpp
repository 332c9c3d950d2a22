// The forms a copy offers, built from a real document.
#include "clipboardforms.h"
#include "htmlwriter.h"
#include "rtfwriter.h"
#include "styleddocument.h"
#include "styledselection.h"

#include <QMimeData>
#include <gtest/gtest.h>
#include <memory>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::test::selection;
using zindle::test::styledDocument;

class ClipboardForms : public testing::Test
{
protected:
    std::unique_ptr<QTextDocument> document = styledDocument(
        { { u"a\u00e0 "_s, u"DejaVu Serif"_s, 12 }, { u"b\nc\u2028d"_s, u"DejaVu Sans"_s, 20 } });
    std::unique_ptr<QMimeData> data { clipboardFormsFromSelection(selection(*document)) };
};

TEST_F(ClipboardForms, OffersRtfHtmlAndPlainTextOnly)
{
    EXPECT_EQ(data->formats(), kClipboardFormats);
    EXPECT_EQ(kClipboardFormats, (QStringList { u"text/rtf"_s, u"text/html"_s, u"text/plain"_s }));
}

TEST_F(ClipboardForms, EachFormIsItsWritersOutputOfTheSelection)
{
    const TStyledText styled = styledSelection(selection(*document));
    EXPECT_EQ(data->data(u"text/rtf"_s), rtfFromStyledText(styled));
    EXPECT_EQ(data->html(), htmlFromStyledText(styled));
}

TEST_F(ClipboardForms, PlainTextBreaksParagraphsAndLinesWithLineFeeds)
{
    EXPECT_EQ(data->text(), u"a\u00e0 b\nc\nd"_s);
}

} // namespace

} // namespace zindle

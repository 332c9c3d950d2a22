// The forms a copy offers, built from a real document.
#include "clipboardforms.h"
#include "htmlwriter.h"
#include "rtfwriter.h"
#include "styleddocument.h"
#include "styledselection.h"

#include <QMimeData>
#include <QSysInfo>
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
    EXPECT_EQ(
        kClipboardFormats, (QStringList { rtfClipboardFormat(), u"text/html"_s, u"text/plain"_s }));
}

// X11 and Wayland programs ask for text/rtf, Windows programs for the
// registered format "Rich Text Format": Qt's Windows clipboard registers a
// MIME type it has no converter for as a format of the very same name.
TEST(RtfClipboardFormat, IsTheNameTheSystemsProgramsAskFor)
{
    const QString expected
        = QSysInfo::productType() == u"windows" ? u"Rich Text Format"_s : u"text/rtf"_s;
    EXPECT_EQ(rtfClipboardFormat(), expected);
}

TEST_F(ClipboardForms, EachFormIsItsWritersOutputOfTheSelection)
{
    const TStyledText styled = styledSelection(selection(*document));
    EXPECT_EQ(data->data(rtfClipboardFormat()), rtfFromStyledText(styled));
    EXPECT_EQ(data->html(), htmlFromStyledText(styled));
}

TEST_F(ClipboardForms, PlainTextBreaksParagraphsAndLinesWithLineFeeds)
{
    EXPECT_EQ(data->text(), u"a\u00e0 b\nc\nd"_s);
}

} // namespace

} // namespace zindle

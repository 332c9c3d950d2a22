// A run over a face that Qt cannot load on Windows: the host's colour emoji
// face, whose outline metrics GDI does not give, and which Qt's GDI engine
// would read anyway when the text is laid out.
#include "textdocumentstyler.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

const QString kColourBitmapsOnly = u"Noto Color Emoji"_s;

QTextCharFormat formatAt(QTextDocument &document, int position)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(StylerFacesTest, AFaceQtCannotLoadIsNotGiven)
{
    QTextDocument document(u"abc"_s);
    {
        TTextDocumentStyler styler(&document);
        styler.beginRun();
        const auto style = [&styler](quint32 position, const QString &face, qint32 points) {
            styler.SetSelStart(position);
            styler.SetSelLength(1);
            styler.SetSelFontName(face);
            if (points > 0)
                styler.SetSelFontSize(points);
        };
        style(0, kColourBitmapsOnly, 20);
        style(1, u"DejaVu Sans"_s, 30);
        // A face without a size arrives when the view goes.
        style(2, kColourBitmapsOnly, 0);
        styler.endRun();
    }
    EXPECT_FALSE(formatAt(document, 0).hasProperty(QTextFormat::FontFamilies));
    EXPECT_EQ(formatAt(document, 0).fontPointSize(), 20);
    EXPECT_EQ(
        formatAt(document, 1).fontFamilies().toStringList(), QStringList { u"DejaVu Sans"_s });
    EXPECT_EQ(formatAt(document, 1).fontPointSize(), 30);
    EXPECT_FALSE(formatAt(document, 2).hasProperty(QTextFormat::FontFamilies));

    // Laid out and drawn, as the editor shows the text after a run.
    EXPECT_GT(document.documentLayout()->documentSize().height(), 0);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    document.drawContents(&painter);
}

} // namespace

} // namespace zindle

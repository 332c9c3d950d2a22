// A long PNG export as an image program opens it: Debian's ImageMagick, with
// its default limits, is the judge of every page.
#include "documentexport.h"
#include "documentpng.h"
#include "styleddocument.h"
#include "tooloutput.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::test::styledDocument;
using zindle::test::toolOutput;

TEST(PngViewersTest, ImageMagickOpensEveryPageOfALongPicture)
{
    // Lines of large letters, several pages tall.
    const QString some = u"lorem ipsum dolor sit amet consectetur adipiscing elit "_s;
    auto document = styledDocument({ { some.repeated(16), u"DejaVu Sans"_s, 60 } });
    QTemporaryDir folder;
    const QString path = folder.filePath(u"long.png"_s);
    ASSERT_EQ(exportDocument(*document, TExportFormat::Png, path, 150), QString());

    const QStringList pages = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_GE(pages.size(), 2) << "the picture was not tall enough to be cut";
    for (const QString &page : pages) {
        const QString file = folder.filePath(page);
        // identify reads the whole picture, and fails where the policy
        // refuses its size.
        const auto size = toolOutput(u"identify"_s, { u"-format"_s, u"%w %h"_s, file });
        ASSERT_TRUE(size) << "ImageMagick's identify refused " << page.toStdString();
        const QImage read(file, "PNG");
        EXPECT_EQ(QString::fromLatin1(*size), u"%1 %2"_s.arg(read.width()).arg(read.height()))
            << page.toStdString();
        EXPECT_LE(read.height(), kPngMaxRows) << page.toStdString();
    }
}

} // namespace

} // namespace zindle

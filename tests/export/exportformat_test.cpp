// The format a file name asks for.
#include "exportformat.h"
#include "rownames.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using zindle::test::PrintTo;

using namespace Qt::StringLiterals;
using zindle::exportFormatOfPath;
using zindle::TExportFormat;

// Two tables of rows drive two parameterized tests: one asks which format a path's extension
// names, the other completes a path chosen together with a format. Each row carries its input and
// the exact result expected, so a new case is one more row. The paths are only strings here: the
// tests create none of the files or folders they name.
struct FormatRow
{
    const char *name;
    QString path;
    // std::nullopt is the expected answer for a path that names no format.
    std::optional<TExportFormat> format;
};

class ExportFormatOfPath : public testing::TestWithParam<FormatRow>
{
};

TEST_P(ExportFormatOfPath, FollowsTheExtension)
{
    EXPECT_EQ(exportFormatOfPath(GetParam().path), GetParam().format);
}

// Only what follows the last dot of the file name counts, in either case, and it must match whole:
// a.pdf.png is Png, while a.pdfx and the dot in the folder of /tmp/x.pdf/a give no format.
INSTANTIATE_TEST_SUITE_P(Extensions, ExportFormatOfPath,
    testing::Values(FormatRow { "pdf", u"/tmp/a.pdf"_s, TExportFormat::Pdf },
        FormatRow { "png", u"a.png"_s, TExportFormat::Png },
        FormatRow { "svg", u"a.svg"_s, TExportFormat::Svg },
        FormatRow { "rtf", u"a.rtf"_s, TExportFormat::Rtf },
        FormatRow { "html", u"a.html"_s, TExportFormat::Html },
        FormatRow { "htm", u"a.htm"_s, TExportFormat::Html },
        FormatRow { "upperCase", u"A.PDF"_s, TExportFormat::Pdf },
        FormatRow { "mixedCase", u"a.Html"_s, TExportFormat::Html },
        FormatRow { "lastDotCounts", u"a.pdf.png"_s, TExportFormat::Png },
        FormatRow { "dottedFolder", u"/tmp/x.pdf/a"_s, std::nullopt },
        FormatRow { "noExtension", u"a"_s, std::nullopt },
        FormatRow { "otherExtension", u"a.txt"_s, std::nullopt },
        FormatRow { "extensionAlone", u"a.pdfx"_s, std::nullopt }),
    zindle::test::kRowName);

struct PathRow
{
    const char *name;
    QString chosen;
    TExportFormat format;
    QString written;
};

class ExportPathOfChoice : public testing::TestWithParam<PathRow>
{
};

TEST_P(ExportPathOfChoice, AddsTheFormatsExtensionOnlyWhenNoneIsThere)
{
    EXPECT_EQ(exportPathOfChoice(GetParam().chosen, GetParam().format), GetParam().written);
}

// An ending that names a format stays even when it differs from the chosen one, so a.rtf with Pdf
// is still a.rtf; v2 names none, so a.v2 with Html becomes a.v2.html.
INSTANTIATE_TEST_SUITE_P(Paths, ExportPathOfChoice,
    testing::Values(PathRow { "bareName", u"/tmp/a"_s, TExportFormat::Pdf, u"/tmp/a.pdf"_s },
        PathRow { "ownExtension", u"a.svg"_s, TExportFormat::Svg, u"a.svg"_s },
        PathRow { "anotherFormatsExtension", u"a.rtf"_s, TExportFormat::Pdf, u"a.rtf"_s },
        PathRow { "otherExtension", u"a.v2"_s, TExportFormat::Html, u"a.v2.html"_s },
        PathRow { "dottedFolder", u"/tmp/x.pdf/a"_s, TExportFormat::Png, u"/tmp/x.pdf/a.png"_s }),
    zindle::test::kRowName);

} // namespace

} // namespace zindle

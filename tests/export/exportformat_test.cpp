// The format a file name asks for.
#include "exportformat.h"

#include <gtest/gtest.h>
#include <ostream>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::exportFormatOfPath;
using zindle::TExportFormat;

struct TFormatRow
{
    const char *name;
    QString path;
    std::optional<TExportFormat> format;
};

void PrintTo(const TFormatRow &row, std::ostream *out)
{
    *out << row.name;
}

class ExportFormatOfPath : public testing::TestWithParam<TFormatRow>
{
};

TEST_P(ExportFormatOfPath, FollowsTheExtension)
{
    EXPECT_EQ(exportFormatOfPath(GetParam().path), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Extensions, ExportFormatOfPath,
    testing::Values(TFormatRow { "pdf", u"/tmp/a.pdf"_s, TExportFormat::Pdf },
        TFormatRow { "png", u"a.png"_s, TExportFormat::Png },
        TFormatRow { "svg", u"a.svg"_s, TExportFormat::Svg },
        TFormatRow { "rtf", u"a.rtf"_s, TExportFormat::Rtf },
        TFormatRow { "html", u"a.html"_s, TExportFormat::Html },
        TFormatRow { "htm", u"a.htm"_s, TExportFormat::Html },
        TFormatRow { "upperCase", u"A.PDF"_s, TExportFormat::Pdf },
        TFormatRow { "mixedCase", u"a.Html"_s, TExportFormat::Html },
        TFormatRow { "lastDotCounts", u"a.pdf.png"_s, TExportFormat::Png },
        TFormatRow { "dottedFolder", u"/tmp/x.pdf/a"_s, std::nullopt },
        TFormatRow { "noExtension", u"a"_s, std::nullopt },
        TFormatRow { "otherExtension", u"a.txt"_s, std::nullopt },
        TFormatRow { "extensionAlone", u"a.pdfx"_s, std::nullopt }),
    [](const testing::TestParamInfo<TFormatRow> &info) { return info.param.name; });

struct TPathRow
{
    const char *name;
    QString chosen;
    TExportFormat format;
    QString written;
};

class ExportPathOfChoice : public testing::TestWithParam<TPathRow>
{
};

TEST_P(ExportPathOfChoice, AddsTheFormatsExtensionOnlyWhenNoneIsThere)
{
    EXPECT_EQ(exportPathOfChoice(GetParam().chosen, GetParam().format), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(Paths, ExportPathOfChoice,
    testing::Values(TPathRow { "bareName", u"/tmp/a"_s, TExportFormat::Pdf, u"/tmp/a.pdf"_s },
        TPathRow { "ownExtension", u"a.svg"_s, TExportFormat::Svg, u"a.svg"_s },
        TPathRow { "anotherFormatsExtension", u"a.rtf"_s, TExportFormat::Pdf, u"a.rtf"_s },
        TPathRow { "otherExtension", u"a.v2"_s, TExportFormat::Html, u"a.v2.html"_s },
        TPathRow { "dottedFolder", u"/tmp/x.pdf/a"_s, TExportFormat::Png, u"/tmp/x.pdf/a.png"_s }),
    [](const testing::TestParamInfo<TPathRow> &info) { return info.param.name; });

} // namespace

} // namespace zindle

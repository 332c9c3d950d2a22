// The format a file name asks for.
#include "exportformat.h"

#include <gtest/gtest.h>
#include <ostream>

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

} // namespace

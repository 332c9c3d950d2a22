// The URL that the About dialog's web link hands to the desktop.
#include "rownames.h"
#include "weblink.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

struct WebLinkRow
{
    const char *name;
    const char16_t *caption;
    const char16_t *url;
};

class WebLink : public ::testing::TestWithParam<WebLinkRow>
{
};

TEST_P(WebLink, OpensOverHttps)
{
    const WebLinkRow &row = GetParam();
    const QUrl url = zindle::webAddressUrl(QString::fromUtf16(row.caption));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toString(), QString::fromUtf16(row.url));
}

const WebLinkRow kWebLinkRows[] = {
    { "bareHost", u"zindle.app", u"https://zindle.app" },
    { "hostWithPath", u"example.org/zindle/about", u"https://example.org/zindle/about" },
    // Without the scheme added first, "host:8080" would read as scheme "host".
    { "hostWithPort", u"localhost:8080", u"https://localhost:8080" },
    { "httpsKept", u"https://zindle.app/x", u"https://zindle.app/x" },
    { "httpKept", u"http://zindle.app", u"http://zindle.app" },
    { "schemeInCapitals", u"HTTPS://zindle.app", u"https://zindle.app" },
    { "surroundingBlanks", u"  zindle.app ", u"https://zindle.app" },
};

INSTANTIATE_TEST_SUITE_P(Captions, WebLink, ::testing::ValuesIn(kWebLinkRows),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

} // namespace zindle

/*
 * Checks the text of the error box and the wrapper that runs a handler and reports what it throws.
 * A table of messages pins down when a full stop is added; the later tests run lambdas through
 * runReported() while a TMessageBoxes object records the boxes, then compare the return value, the
 * handler's side effect and the box shown.
 */
#include "errorbox.h"
#include "messageboxes.h"
#include "rownames.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace zindle {

using namespace zindle::test;

namespace {

using zindle::test::PrintTo;

struct FullStopRow
{
    const char *name;
    const char16_t *message;
    const char16_t *shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopRow>
{
};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(
        errorBoxText(QString::fromUtf16(GetParam().message)), QString::fromUtf16(GetParam().shown));
}

// The rows follow character codes: the slash (0x2F) lies just above the full stop (0x2E) and gains
// one, while the parenthesis (0x29) and the apostrophe (0x27) lie below and do not. A text ending
// in a full stop stays as it is, and so does an empty one.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest,
    testing::Values(FullStopRow { "Letter", u"'' is not a valid integer value",
                        u"'' is not a valid integer value." },
        FullStopRow {
            "Quote", u"'x' is not a valid integer value'", u"'x' is not a valid integer value'" },
        FullStopRow { "Digit", u"Error 42", u"Error 42." },
        FullStopRow { "FullStop", u"Done.", u"Done." },
        FullStopRow { "Question", u"Really?", u"Really?." },
        FullStopRow { "Exclamation", u"Stop!", u"Stop!" },
        FullStopRow { "Parenthesis", u"(see above)", u"(see above)" },
        FullStopRow { "Slash", u"path/", u"path/." },
        FullStopRow { "Space", u"trailing ", u"trailing " },
        FullStopRow { "NonAscii", u"Gr\u00fc\u00dfe", u"Gr\u00fc\u00dfe." },
        FullStopRow { "Empty", u"", u"" }),
    zindle::test::kRowName);

TEST(RunReportedTest, AnErrorInAHandlerShowsTheErrorBoxAndEndsOnlyThatHandler)
{
    TMessageBoxes boxes;
    int finished = 0;
    // The throw comes before the increment, so finished counts only the runs that reached their
    // end.
    const auto handler = [&](bool fail) {
        if (fail)
            throw std::runtime_error("'abc' is not a valid integer value");
        ++finished;
    };

    EXPECT_FALSE(runReported([&] { handler(true); }));
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(boxes.anyShown());
    EXPECT_EQ(boxes.first().title, QStringLiteral("Zindle"));
    EXPECT_EQ(boxes.first().text, QStringLiteral("'abc' is not a valid integer value."));
    EXPECT_EQ(boxes.first().icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(boxes.first().buttonCount, 1);

    // The next handler runs as usual.
    EXPECT_TRUE(runReported([&] { handler(false); }));
    // One, not two: the failed run added nothing.
    EXPECT_EQ(finished, 1);
}

TEST(RunReportedTest, AHandlerThatSucceedsShowsNothing)
{
    TMessageBoxes boxes;
    bool ran = false;
    EXPECT_TRUE(runReported([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_FALSE(boxes.anyShown());
}

} // namespace

} // namespace zindle

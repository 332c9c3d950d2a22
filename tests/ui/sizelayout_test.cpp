#include "sizelayout.h"

#include <gtest/gtest.h>

namespace zindle {

namespace {

TEST(SizeLayout, SameSizeHidesMinimumRow)
{
    const TSizeLayout layout = sizeLayout(TSizeMode::SameSize);
    EXPECT_EQ(layout.fontRowTop, 75);
    EXPECT_FALSE(layout.minRowVisible);
    EXPECT_EQ(layout.fontSizeCaption, QStringLiteral("Font Size"));
}

TEST(SizeLayout, RandomSizesShowsMinimumRowAt90)
{
    const TSizeLayout layout = sizeLayout(TSizeMode::RandomSizes);
    EXPECT_EQ(layout.fontRowTop, 60);
    EXPECT_TRUE(layout.minRowVisible);
    EXPECT_EQ(layout.minRowTop, 90);
    EXPECT_EQ(layout.fontSizeCaption, QStringLiteral("Maximum Font Size"));
}

} // namespace

} // namespace zindle

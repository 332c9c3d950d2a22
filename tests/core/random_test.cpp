/*
 * Checks the random number generator: Random(n) stays below n, reaches each value of a small range
 * and repeats its sequence after the same seed. The generator keeps its state between calls and is
 * reached through free functions, so each test seeds it, or calls Randomize, before it draws.
 */
#include "random.h"

#include <gtest/gtest.h>
#include <set>

namespace zindle {

namespace {

TEST(Random, ZeroGivesZero)
{
    seedRandom(1);
    EXPECT_EQ(Random(0), 0u);
    // Below 1 there is only 0; for n = 0 the range is empty, and 0 is the agreed answer.
    EXPECT_EQ(Random(1), 0u);
}

TEST(Random, DrawsCoverTheRangeAndStayBelowN)
{
    seedRandom(7);
    std::set<quint32> seen;
    for (int i = 0; i < 2000; ++i) {
        const quint32 value = Random(5);
        ASSERT_LT(value, 5u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Random, FullRangeDrawDoesNotOverflow)
{
    seedRandom(3);
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(Random(UINT32_MAX), UINT32_MAX - 1);
}

TEST(Random, SeedingRepeatsTheSequence)
{
    seedRandom(42);
    std::vector<quint32> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random(1000));
    seedRandom(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random(1000), first[std::size_t(i)]) << "draw " << i;
}

TEST(Random, RandomizeSeedsFromTheClock)
{
    Randomize();
    std::vector<quint32> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(Random(UINT32_MAX));
    seedRandom(5489); // mt19937's default seed
    std::vector<quint32> fixed;
    for (int i = 0; i < 8; ++i)
        fixed.push_back(Random(UINT32_MAX));
    EXPECT_NE(first, fixed);
}

} // namespace

} // namespace zindle

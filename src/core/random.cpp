/*
 * Keeps one Mersenne Twister engine that either seeding function restarts and that draws then
 * advance.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace zindle {

namespace {

std::mt19937 &randomEngine()
{
    static std::mt19937 engine;
    return engine;
}

} // namespace

void Randomize()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq { quint32(ticks), quint32(quint64(ticks) >> 32) };
    randomEngine().seed(seq);
}

void seedRandom(quint32 seed)
{
    randomEngine().seed(seed);
}

quint32 Random(quint32 n)
{
    // Zero returns before the engine is touched, since n - 1 would wrap to 4294967295.
    if (n == 0)
        return 0;
    std::uniform_int_distribution<quint32> draw(0, n - 1);
    return draw(randomEngine());
}

} // namespace zindle

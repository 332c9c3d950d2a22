#include "random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937 &RandomEngine()
{
    static std::mt19937 engine;
    return engine;
}

} // namespace

void Randomize()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seq { quint32(ticks), quint32(quint64(ticks) >> 32) };
    RandomEngine().seed(seq);
}

void SeedRandom(quint32 seed)
{
    RandomEngine().seed(seed);
}

quint32 Random(quint32 n)
{
    if (n == 0)
        return 0;
    std::uniform_int_distribution<quint32> draw(0, n - 1);
    return draw(RandomEngine());
}

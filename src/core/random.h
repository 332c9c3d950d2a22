// The program's one random generator.
//
// Every draw of the program comes from one std::mt19937, seeded once from the
// clock at start-up (Randomize) and never again, so successive styling runs
// continue one sequence. It is used on the main thread only, so it takes no
// lock. Tests seed it with seedRandom to know the sequence.
#pragma once

#include <QtGlobal>

namespace zindle {

// Seeds the generator from the clock; called once while the program starts.
void Randomize();

// Seeds the generator with a known value (tests, reproducible figures).
void seedRandom(quint32 seed);

// A whole number from 0 to n - 1 with equal chances, without modulo bias;
// 0 when n is 0.
quint32 Random(quint32 n);

} // namespace zindle

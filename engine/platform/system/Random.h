// The program's own random numbers: the classic linear congruential generator, so every deal
// and shuffle is the same on every machine.
#pragma once

namespace pikoro {

// Largest value rand returns.
constexpr int kRandMaxValue = 32767;

// Seeds the generator.
void srand(unsigned int seed);

// Next number in 0..32767: state = state * 1103515245 + 12345, result = bits 16 to 30.
int rand();

} // namespace pikoro

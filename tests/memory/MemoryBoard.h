// What the Memory tests know of a board: the deal a seed gives, and where a card's back lies on
// the screen.
#pragma once
#include <array>
#include <cstdint>

namespace memory_test {

// The values of the 16 cards dealt after seeding with seed: each value on cards i and i + 8,
// then 10 passes, and in each, for every position, 16 exchanges with a random position.
std::array<int32_t, 16> DealFor(unsigned seed);

// A point surely inside the back of card i: the centre of its jigsaw piece, nudged as the back.
int BackX(int i);
int BackY(int i);

} // namespace memory_test

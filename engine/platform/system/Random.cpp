// The linear congruential generator behind every shuffle and deal.
#include "platform/system/Random.h"

#include <cstdint>

namespace {
uint32_t state = 1;
}

namespace pikoro {

void srand(unsigned int seed) { state = seed; }

int rand() {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

} // namespace pikoro

// The tick and millisecond clocks, from a monotonic microsecond counter or the turn count.
#include "platform/Clock.h"

#include "platform/RunMode.h"

#include <chrono>

namespace {
// Counts from its own first call, when the static start is set, so the first reading is about
// zero. GetTicks and GetMilliseconds scale this count only when the run is not deterministic.
uint64_t MicrosecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}
} // namespace

uint32_t MillisecondsFromMicroseconds(uint64_t microseconds) {
    // The cut to 32 bits comes before the division, so the result wraps after 4294967, not at
    // 2^32.
    return static_cast<uint32_t>(microseconds & 0xFFFFFFFFu) / 1000u;
}

uint32_t GetTicks() {
    if (IsDeterministic()) {
        return CurrentTurn();
    }
    return static_cast<uint32_t>(MicrosecondsSinceStart() * 60 / 1000000);
}

uint32_t GetMilliseconds() {
    if (IsDeterministic()) {
        // Widened first so that the product cannot overflow; turn 3 gives 50 ms.
        return static_cast<uint32_t>(static_cast<uint64_t>(CurrentTurn()) * 50 / 3);
    }
    return MillisecondsFromMicroseconds(MicrosecondsSinceStart());
}

// The program's two clocks. In deterministic runs both are derived from the turn count of the
// main loop instead of the wall clock.
#pragma once
#include <cstdint>

// Ticks of 1/60 s since the system started (the turn number in deterministic runs).
uint32_t GetTicks();

// Milliseconds from the low 32 bits of the system's microseconds since it started, so the value
// falls back to 0 every 71.6 minutes, at any moment of a run (turn * 50 / 3 in deterministic
// runs).
uint32_t GetMilliseconds();

// Milliseconds derived from a microsecond count exactly as GetMilliseconds does it.
uint32_t MillisecondsFromMicroseconds(uint64_t microseconds);

// The tick and millisecond clocks, from the system's microsecond count since boot or the turn
// count.
#include "platform/system/Clock.h"

#include "platform/system/RunMode.h"

#include <ctime>

namespace {
// CLOCK_BOOTTIME counts from boot and, unlike CLOCK_MONOTONIC, goes on counting while the
// machine sleeps: it is the system's time since start-up (the one /proc/uptime shows), and it
// never steps back when the date is set.
uint64_t MicrosecondsSinceBoot() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &now);
    }
    return static_cast<uint64_t>(now.tv_sec) * 1000000u +
           static_cast<uint64_t>(now.tv_nsec) / 1000u;
}
} // namespace

uint32_t MillisecondsFromMicroseconds(uint64_t microseconds) {
    return static_cast<uint32_t>(microseconds & 0xFFFFFFFFu) / 1000u;
}

uint32_t GetTicks() {
    if (IsDeterministic()) {
        return CurrentTurn();
    }
    return static_cast<uint32_t>(MicrosecondsSinceBoot() * 60 / 1000000);
}

uint32_t GetMilliseconds() {
    if (IsDeterministic()) {
        return static_cast<uint32_t>(static_cast<uint64_t>(CurrentTurn()) * 50 / 3);
    }
    return MillisecondsFromMicroseconds(MicrosecondsSinceBoot());
}

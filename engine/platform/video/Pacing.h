// Frame pacing: whether a frame ended too soon after the previous one, and the wait that holds it
// back, sleeping in short steps while events go on being handled.
#pragma once
#include <cstdint>

// The shortest frame the pacing lets through, in milliseconds.
constexpr uint32_t kMinimumFrameMs = 14;

// True when a frame that ended at nowMs, since the previous stamp, must wait (period 15).
bool FrameNeedsPacing(uint32_t nowMs, uint32_t lastFrameMs, int32_t framePeriodMs);

// True when the pacing wait may end: at least 14 ms since the previous stamp.
bool PacingWaitOver(uint32_t nowMs, uint32_t lastFrameMs);

// What the pacing wait runs on: the millisecond clock, a sleep and the event pump (the frame loop
// gives the real ones).
struct PacingServices {
    uint32_t (*now)();
    void (*sleepMs)(uint32_t ms);
    void (*pumpEvents)();
};

// Waits until the wait is over, handling events and sleeping 1 ms between looks at the clock.
void WaitForFrameEnd(uint32_t lastFrameMs, const PacingServices& services);

// Frame pacing: the decision to wait and the sleeping wait itself.
#include "platform/video/Pacing.h"

bool FrameNeedsPacing(uint32_t nowMs, uint32_t previousStampMs, int32_t periodMs) {
    return periodMs != 0 && nowMs - previousStampMs <= static_cast<uint32_t>(periodMs);
}

bool PacingWaitOver(uint32_t nowMs, uint32_t previousStampMs) {
    return nowMs - previousStampMs >= kMinimumFrameMs;
}

void WaitForFrameEnd(uint32_t lastFrameMs, const PacingServices& services) {
    // Sleep in short steps and keep handling events, never spin.
    while (!PacingWaitOver(services.now(), lastFrameMs)) {
        services.pumpEvents();
        services.sleepMs(1);
    }
}

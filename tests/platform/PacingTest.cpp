// The pacing wait on a counted clock: it sleeps in 1 ms steps, handles events while it waits and
// never spins on the clock, alone and inside the window's end-of-frame step.
#include "platform/video/Pacing.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/Message.h"
#include "platform/system/RunMode.h"
#include "platform/video/GameWindow.h"

#include <gtest/gtest.h>

namespace {
// A clock that moves only when the wait sleeps; read four times in a row without a sleep, it
// counts a spin and moves 1 ms, so that a spinning wait still ends (and is seen).
struct CountedTime {
    uint32_t ms = 0;
    int sleeps = 0;
    uint32_t slept = 0;
    int pumps = 0;
    int spins = 0;
    int readsSinceSleep = 0;
};
CountedTime counted;

uint32_t CountedNow() {
    if (++counted.readsSinceSleep > 3) {
        ++counted.ms;
        ++counted.spins;
        counted.readsSinceSleep = 0;
    }
    return counted.ms;
}

void CountedSleep(uint32_t ms) {
    counted.ms += ms;
    counted.slept += ms;
    ++counted.sleeps;
    counted.readsSinceSleep = 0;
}

void CountedPump() { ++counted.pumps; }

const PacingServices kCounted{CountedNow, CountedSleep, CountedPump};

struct WaitCase {
    uint32_t now, last;
    int sleeps;
};

TEST(PacingWait, SleepsOneMillisecondAtATimeUntilFourteenHavePassedAndNeverSpins) {
    const WaitCase cases[] = {
        {1005, 1000, 9},  {1013, 1000, 1},     {1014, 1000, 0},
        {1000, 1000, 14}, {2, 4294967290u, 6}, // 8 ms across the wrap
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "now " << c.now << " last " << c.last);
        counted = CountedTime{};
        counted.ms = c.now;
        WaitForFrameEnd(c.last, kCounted);
        EXPECT_EQ(counted.sleeps, c.sleeps);
        EXPECT_EQ(counted.slept, static_cast<uint32_t>(c.sleeps)) << "1 ms a sleep";
        EXPECT_EQ(counted.spins, 0) << "the clock was read over and over without a sleep";
        EXPECT_GE(counted.pumps, c.sleeps) << "events go on being handled while waiting";
        EXPECT_TRUE(PacingWaitOver(counted.ms, c.last));
    }
}

TEST(PacingWait, AShortFrameOfTheWindowSleepsOutTheRestOfItsFourteenMilliseconds) {
    SetMessagesToStandardError(true);
    SetDeterministic(false);
    GameWindow window;
    ASSERT_TRUE(window.CreateGameWindow(640, 480, 16, true, "pacing test"));
    SetPacingServicesForTesting(&kCounted);
    counted = CountedTime{};
    counted.ms = 100000;
    window.PresentFrame(false); // long after the last stamp: no wait, a new stamp
    EXPECT_EQ(counted.sleeps, 0);
    const uint32_t stamp = counted.ms;
    counted.ms += 3; // the next frame was drawn in 3 ms
    counted.spins = 0;
    counted.readsSinceSleep = 0;
    window.PresentFrame(false);
    SetPacingServicesForTesting(nullptr);
    EXPECT_EQ(counted.sleeps, 11);
    EXPECT_EQ(counted.spins, 0);
    EXPECT_EQ(counted.ms - stamp, 14u);
}
} // namespace

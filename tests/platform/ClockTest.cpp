// The millisecond clock's wrap, the real clocks counting from the system's start, the
// deterministic clocks and the frame pacing decision.
#include "platform/system/Clock.h"
#include "platform/system/RunMode.h"
#include "platform/video/Pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace {
// The microsecond count is cut to 32 bits before the division by 1000, so the result climbs to
// 4294967 and then restarts at 0, long before a 32-bit millisecond count would wrap.
TEST(Milliseconds, KeepOnlyTheLow32BitsOfTheMicrosecondCounter) {
    EXPECT_EQ(MillisecondsFromMicroseconds(0), 0u);
    EXPECT_EQ(MillisecondsFromMicroseconds(1999), 1u);
    EXPECT_EQ(MillisecondsFromMicroseconds(0xFFFFFFFFull), 4294967u);
    EXPECT_EQ(MillisecondsFromMicroseconds(0x100000000ull), 0u);
    EXPECT_EQ(MillisecondsFromMicroseconds(0x100000000ull + 5000), 5u);
}

// Here before is 4294964 and after is 2; the unsigned subtraction wraps at 2^32, not at 4294968,
// and gives 4290672334 instead of the few milliseconds that really passed.
TEST(Milliseconds, DifferencesAcrossTheWrapAreHugeUnsignedNumbers) {
    const uint32_t before = MillisecondsFromMicroseconds(0xFFFFFFFFull - 3000);
    const uint32_t after = MillisecondsFromMicroseconds(0x100000000ull + 2000);
    EXPECT_GT(after - before, 4000000000u);
}

// Seconds since the system started, as the kernel counts them for /proc/uptime.
double SystemUptime() {
    std::ifstream file("/proc/uptime");
    double seconds = -1;
    file >> seconds;
    return seconds;
}

// The distance between two readings of the millisecond clock, which runs 0 .. 4294967 and round.
uint32_t RoundDistance(uint32_t a, uint32_t b) {
    constexpr uint32_t kRound = 4294968;
    const uint32_t forward = (a + kRound - b) % kRound;
    return std::min(forward, kRound - forward);
}

// Both real clocks count from the system's start, not from the program's: a game dealt a second
// after the program started does not get the same deal every time.
TEST(RealClocks, CountFromTheSystemsStart) {
    SetDeterministic(false);
    const double before = SystemUptime();
    const uint32_t ticks = GetTicks();
    const uint32_t ms = GetMilliseconds();
    const double after = SystemUptime();
    ASSERT_GT(before, 0) << "no /proc/uptime";
    EXPECT_GE(ticks, static_cast<uint32_t>((before - 1) * 60));
    EXPECT_LE(ticks, static_cast<uint32_t>((after + 1) * 60));
    const uint32_t expectedMs =
        MillisecondsFromMicroseconds(static_cast<uint64_t>((before + after) / 2 * 1e6));
    EXPECT_LT(RoundDistance(ms, expectedMs), 2000u) << ms << " ms, uptime " << before << " s";
}

TEST(DeterministicClocks, FollowTheTurnCount) {
    SetDeterministic(true);
    BeginMainLoop();
    EXPECT_EQ(GetTicks(), 0u);
    EXPECT_EQ(GetMilliseconds(), 0u);
    for (int i = 0; i < 7; ++i) {
        AdvanceTurn();
    }
    EXPECT_EQ(GetTicks(), 7u);
    EXPECT_EQ(GetMilliseconds(), 116u); // 7 * 50 / 3
    // The mode is global, so it is switched back for the tests that run later in this process.
    SetDeterministic(false);
}

struct PacingCase {
    uint32_t now, last;
    bool waits;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PacingCase.
void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << "now " << c.now << " last " << c.last;
}

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, HoldsShortFramesOnly) {
    EXPECT_EQ(FrameNeedsPacing(GetParam().now, GetParam().last, 15), GetParam().waits);
}

// The limit is inclusive: 15 ms elapsed still waits, 16 does not. In the last case 2 - 4294967290
// wraps to 8 ms, a short frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pacing,
    ::testing::Values(PacingCase{1005, 1000, true}, PacingCase{1015, 1000, true},
                      PacingCase{1016, 1000, false}, PacingCase{1200, 1000, false},
                      // the clock wrapped backwards: a huge difference
                      PacingCase{3, 4294960, false}, PacingCase{2, 4294967290u, true}));

TEST(Pacing, PeriodZeroTurnsPacingOff) { EXPECT_FALSE(FrameNeedsPacing(1001, 1000, 0)); }

TEST(Pacing, TheWaitEndsFourteenMillisecondsAfterTheStamp) {
    EXPECT_FALSE(PacingWaitOver(1013, 1000));
    EXPECT_TRUE(PacingWaitOver(1014, 1000));
    EXPECT_FALSE(PacingWaitOver(5, 4294967290u)); // 11 ms across the wrap
    EXPECT_TRUE(PacingWaitOver(8, 4294967290u));  // 14 ms across the wrap
}
} // namespace

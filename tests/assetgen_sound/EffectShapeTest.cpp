// The effects and calls for small ears: nothing above about 8 kHz, a soft start and end without a
// click, and each call dying away over its last few tens of milliseconds instead of stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OggDecode.h"
#include "Spectrum.h"

namespace {

const char* const kEffects[] = {"click1.ogg",      "click2.ogg",    "gagnebloc.ogg", "win.ogg",
                                "memorygagne.ogg", "bon.ogg",       "bonslide.ogg",  "mauvais.ogg",
                                "slide.ogg",       "beepslide.ogg", "dog.ogg",       "pig.ogg",
                                "frog.ogg",        "cow.ogg",       "sheep.ogg"};
const char* const kCalls[] = {"dog.ogg", "pig.ogg", "frog.ogg", "cow.ogg", "sheep.ogg"};

std::vector<float> Mono(const std::string& file) {
    const Decoded d = DecodeOgg(GeneratedDir() + "/audio/" + file);
    EXPECT_TRUE(d.ok) << file;
    EXPECT_EQ(d.channels, 1) << file;
    return d.samples;
}

float PeakIn(const std::vector<float>& x, size_t first, size_t count) {
    float peak = 0.0f;
    for (size_t i = first; i < std::min(x.size(), first + count); ++i) {
        peak = std::max(peak, std::fabs(x[i]));
    }
    return peak;
}

constexpr size_t kMillisecond = 44;

TEST(EffectShape, NothingAboveEightKilohertz) {
    for (const char* file : kEffects) {
        SCOPED_TRACE(file);
        EXPECT_LE(EnergyAboveDb(Mono(file), 44100.0, 8000.0), -40.0);
    }
}

TEST(EffectShape, StartsAndEndsWithoutAClick) {
    for (const char* file : kEffects) {
        SCOPED_TRACE(file);
        const std::vector<float> x = Mono(file);
        ASSERT_GT(x.size(), 10 * kMillisecond);
        const float peak = PeakIn(x, 0, x.size());
        EXPECT_LE(PeakIn(x, 0, kMillisecond / 2), 0.25f * peak) << "first half millisecond";
        EXPECT_LE(PeakIn(x, x.size() - kMillisecond / 2, kMillisecond), 0.05f * peak)
            << "last half millisecond";
    }
}

TEST(EffectShape, EachCallDiesAwayOverItsLastFortyMilliseconds) {
    for (const char* file : kCalls) {
        SCOPED_TRACE(file);
        const std::vector<float> x = Mono(file);
        const float peak = PeakIn(x, 0, x.size());
        // In 10 ms steps (longer than the lowest call's period) over the last 40 ms the level never
        // climbs, and the last 10 ms are quiet.
        const size_t step = 10 * kMillisecond;
        float before = PeakIn(x, x.size() - 5 * step, step);
        for (size_t k = 4; k >= 1; --k) {
            const float now = PeakIn(x, x.size() - k * step, step);
            EXPECT_LE(now, 1.1f * before + 0.01f * peak) << k * 10 << " ms before the end";
            before = now;
        }
        EXPECT_LE(PeakIn(x, x.size() - step, step), 0.1f * peak) << "the last 10 ms";
    }
}

} // namespace

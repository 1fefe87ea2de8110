// The effects and calls for small ears: nothing above about 8 kHz, a soft start and end without a
// click, each call dying away over its last few tens of milliseconds into digital silence, and
// the frog's croak a raspy pulse train with its energy where real frogs put it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Envelope.h"
#include "OggDecode.h"
#include "Spectrum.h"
#include "sound/Dsp.h"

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

TEST(EffectShape, EachCallEndsInDigitalSilence) {
    for (const char* file : kCalls) {
        SCOPED_TRACE(file);
        const std::vector<float> x = Mono(file);
        const float last = PeakIn(x, x.size() - 2 * kMillisecond, 2 * kMillisecond);
        EXPECT_LE(20.0 * std::log10(std::max(last, 1e-9f)), -60.0) << "the last 2 ms, in dBFS";
    }
}

// A frog's call puts its energy at 1 to 3 kHz, in bursts some 20 to 30 times a second.
TEST(EffectShape, FrogCroaksInRaspyBurstsAroundTwoKilohertz) {
    const std::vector<float> x = Mono("frog.ogg");
    const double low = EnergyBetweenDb(x, 44100.0, 0.0, 1000.0);
    const double croak = EnergyBetweenDb(x, 44100.0, 1000.0, 3000.0);
    EXPECT_GE(croak, low - 6.0) << "1-3 kHz " << croak << " dB, below 1 kHz " << low << " dB";
    const std::vector<Stretch> parts = SoundingParts(x, 0.05);
    ASSERT_EQ(parts.size(), 2u);
    for (const Stretch& part : parts) {
        const double rate = BurstRateHz(x, part, 15.0, 40.0);
        EXPECT_GE(rate, 20.0);
        EXPECT_LE(rate, 30.0);
    }
}

TEST(EffectShape, EnvelopeFindsThePartsAndTheBurstRate) {
    // Two stretches of 25 Hz bursts of a 1 kHz tone, 100 and 200 ms long, 80 ms apart.
    std::vector<float> x(static_cast<size_t>(0.45 * 44100.0), 0.0f);
    for (size_t i = 0; i < x.size(); ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        const bool on = t < 0.1 || (t >= 0.18 && t < 0.38);
        const double phase = std::fmod(t, 0.04) / 0.04;
        x[i] = on ? static_cast<float>(std::exp(-6.0 * phase) * std::sin(2000.0 * kPi * t)) : 0.0f;
    }
    const std::vector<Stretch> parts = SoundingParts(x, 0.05);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_NEAR(static_cast<double>(parts[1].first) / 44100.0, 0.18, 0.002);
    EXPECT_NEAR(static_cast<double>(parts[1].count) / 44100.0, 0.2, 0.04);
    EXPECT_NEAR(BurstRateHz(x, parts[1], 15.0, 40.0), 25.0, 1.0);
}

} // namespace

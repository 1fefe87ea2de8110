// The five calls each sing their own note: the measured fundamental sits on the call's key, and
// any two calls lie at least two semitones apart; the frog's "rib-bit" has a longer, lower second
// part.
#include <gtest/gtest.h>

#include <cmath>

#include "Envelope.h"
#include "OggDecode.h"
#include "Pitch.h"
#include "sound/AnimalCalls.h"
#include "sound/Dsp.h"

namespace {

double SemitonesBetween(double a, double b) { return 12.0 * std::log2(a / b); }

std::vector<double> MeasuredPitches() {
    std::vector<double> pitches;
    for (const AnimalCall& call : kAnimalCalls) {
        const Decoded d = DecodeOgg(GeneratedDir() + "/" + call.file);
        pitches.push_back(d.ok ? MedianPitch(Channel(d, 0), d.rate, 70.0, 1200.0) : 0.0);
    }
    return pitches;
}

TEST(AnimalPitch, EachCallSingsItsKey) {
    const std::vector<double> pitches = MeasuredPitches();
    for (size_t i = 0; i < kAnimalCalls.size(); ++i) {
        SCOPED_TRACE(kAnimalCalls[i].file);
        ASSERT_GT(pitches[i], 0.0);
        EXPECT_NEAR(SemitonesBetween(pitches[i], KeyToHz(kAnimalCalls[i].key)), 0.0, 0.5);
    }
}

TEST(AnimalPitch, CallsAreAtLeastTwoSemitonesApart) {
    const std::vector<double> pitches = MeasuredPitches();
    for (size_t i = 0; i < pitches.size(); ++i) {
        for (size_t j = i + 1; j < pitches.size(); ++j) {
            SCOPED_TRACE(std::string(kAnimalCalls[i].file) + " / " + kAnimalCalls[j].file);
            ASSERT_GT(pitches[i] * pitches[j], 0.0);
            EXPECT_GE(std::fabs(SemitonesBetween(pitches[i], pitches[j])), 2.0);
        }
    }
}

TEST(AnimalPitch, EstimatorFindsTheNoteOfAHarmonicTone) {
    // A 196 Hz tone with strong upper harmonics must not be read an octave off.
    std::vector<float> tone(22050);
    for (size_t i = 0; i < tone.size(); ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        tone[i] = static_cast<float>(0.3 * std::sin(2 * kPi * 196 * t) +
                                     0.5 * std::sin(2 * kPi * 392 * t) +
                                     0.4 * std::sin(2 * kPi * 588 * t));
    }
    EXPECT_NEAR(MedianPitch(tone, 44100.0, 70.0, 1200.0), 196.0, 1.0);
}

TEST(AnimalPitch, FrogsSecondPartIsLongerAndLower) {
    const Decoded d = DecodeOgg(GeneratedDir() + "/audio/frog.ogg");
    ASSERT_TRUE(d.ok);
    const std::vector<float> x = Channel(d, 0);
    const std::vector<Stretch> parts = SoundingParts(x, 0.05);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_GT(parts[1].count, parts[0].count);
    double pitch[2];
    for (size_t p = 0; p < 2; ++p) {
        const std::vector<float> piece(x.begin() + static_cast<long>(parts[p].first),
                                       x.begin() +
                                           static_cast<long>(parts[p].first + parts[p].count));
        pitch[p] = MedianPitch(piece, d.rate, 70.0, 1200.0);
        ASSERT_GT(pitch[p], 0.0);
    }
    EXPECT_LE(SemitonesBetween(pitch[1], pitch[0]), -0.3);
}

} // namespace

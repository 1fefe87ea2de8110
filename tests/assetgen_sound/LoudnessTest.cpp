// The sounds are balanced by loudness: the meter reads a known tone right, the animal calls sit
// within 1 LU of each other, the music tracks within 1.5 LU, no effect, at the volume its game
// plays it, stands more than 6 dB above that game's music, but the calls, which Musical's child
// listens for, stand 6 dB or more above it; the clicks are heard over the board games' music and
// the playful track has some dynamics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "OggDecode.h"
#include "sound/Dsp.h"
#include "sound/Loudness.h"

namespace {

std::vector<float> Tone(double amplitude, double seconds) {
    std::vector<float> s(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(amplitude * std::sin(2.0 * kPi * 1000.0 * i / kSampleRate));
    }
    return s;
}

Pcm PcmOf(const std::string& file) {
    const Decoded d = DecodeOgg(GeneratedDir() + "/audio/" + file);
    EXPECT_TRUE(d.ok) << file;
    Pcm pcm;
    pcm.channels = d.channels;
    pcm.samples = d.samples;
    return pcm;
}

double LoudnessOf(const std::string& file) { return IntegratedLoudness(PcmOf(file)); }

// The gain of a playing sound set to percent, in dB: the voice level 2.55 x percent truncated, of
// a unity of 256.
double VolumeDb(int percent) {
    const int level = std::clamp(static_cast<int>(2.55f * static_cast<float>(percent)), 0, 255);
    return 20.0 * std::log10(level / 256.0);
}

struct Played {
    const char* file;
    int percent;
};

struct GameSounds {
    const char* game;
    Played music;
    std::vector<Played> effects;
};

const GameSounds kGames[] = {
    {"Morpion",
     {"ingame03.ogg", 60},
     {{"click1.ogg", 70}, {"gagnebloc.ogg", 70}, {"win.ogg", 70}, {"memorygagne.ogg", 70}}},
    {"Memory",
     {"ingame03.ogg", 60},
     {{"click1.ogg", 70}, {"click2.ogg", 70}, {"bon.ogg", 70}, {"bonslide.ogg", 70}}},
    {"Musical", {"ingame01.ogg", 60}, {{"click1.ogg", 100}, {"mauvais.ogg", 70}, {"bon.ogg", 70}}},
    {"SliceGame",
     {"ingame01.ogg", 30},
     {{"slide.ogg", 30}, {"bonslide.ogg", 40}, {"beepslide.ogg", 50}}},
    {"Taquin", {"ingame03.ogg", 60}, {{"slide.ogg", 40}, {"memorygagne.ogg", 70}}},
    {"BlocGame",
     {"ingame02.ogg", 30},
     {{"click1.ogg", 70}, {"click2.ogg", 70}, {"gagnebloc.ogg", 70}}},
    {"Matching", {"ingame03.ogg", 60}, {{"click2.ogg", 100}, {"bon.ogg", 100}}},
};

// Musical's music and the animals' calls it plays over it.
constexpr Played kMusicalMusic{"ingame01.ogg", 60};
const Played kCalls[] = {
    {"dog.ogg", 70}, {"pig.ogg", 70}, {"frog.ogg", 70}, {"cow.ogg", 70}, {"sheep.ogg", 70}};

// The clicks of the board games, which must be heard over their music.
const GameSounds kClicks[] = {
    {"Morpion", {"ingame03.ogg", 60}, {{"click1.ogg", 70}}},
    {"Memory", {"ingame03.ogg", 60}, {{"click1.ogg", 70}, {"click2.ogg", 70}}},
};

double Spread(const std::vector<const char*>& files) {
    double low = 1e9, high = -1e9;
    for (const char* f : files) {
        const double l = LoudnessOf(f);
        low = std::min(low, l);
        high = std::max(high, l);
    }
    return high - low;
}

TEST(Loudness, MeterReadsAOneKilohertzToneAtItsLevel) {
    // A 1 kHz tone of amplitude 0.1 in both channels (-20 dBFS) reads -20 LUFS; mono counts as
    // both.
    EXPECT_NEAR(IntegratedLoudness(MonoPcm(Tone(0.1, 3.0))), -20.0, 0.1);
    Pcm stereo;
    stereo.channels = 2;
    for (float s : Tone(0.1, 3.0)) {
        stereo.samples.push_back(s);
        stereo.samples.push_back(s);
    }
    EXPECT_NEAR(IntegratedLoudness(stereo), -20.0, 0.1);
    // 200 ms of it is measured as a 400 ms block half silent.
    EXPECT_NEAR(IntegratedLoudness(MonoPcm(Tone(0.1, 0.2))), -23.0, 0.1);
}

TEST(Loudness, MeterGatesOutQuietPassages) {
    // Loud then a long stretch 30 dB down: the quiet blocks fall below the relative gate.
    std::vector<float> s = Tone(0.1, 2.0);
    const std::vector<float> quiet = Tone(0.00316, 8.0);
    s.insert(s.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(IntegratedLoudness(MonoPcm(s)), -20.0, 0.5) << "ungated it would read -27.7";
}

TEST(Loudness, AnimalCallsWithinOneLu) {
    EXPECT_LE(Spread({"dog.ogg", "pig.ogg", "frog.ogg", "cow.ogg", "sheep.ogg"}), 1.0);
}

TEST(Loudness, MusicTracksWithinOneAndAHalfLu) {
    EXPECT_LE(Spread({"musicintro.ogg", "ingame01.ogg", "ingame02.ogg", "ingame03.ogg"}), 1.5);
}

TEST(Loudness, MeterReadsTruePeaksBetweenTheSamples) {
    // A full-scale tone at a quarter of the sample rate, sampled 45 degrees off its crests: every
    // sample reads -3 dBFS, the wave itself reaches 0 dBTP.
    std::vector<float> s(4410);
    for (size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(std::sin(kPi / 2.0 * static_cast<double>(i) + kPi / 4.0));
    }
    EXPECT_NEAR(TruePeakDbfs(MonoPcm(s)), 0.0, 0.1);
}

TEST(Loudness, MeterReadsTheRangeOfAPieceWithALoudAndAQuietHalf) {
    // Ten seconds at -20 LUFS, then ten at -30: ten loudness units apart.
    std::vector<float> s = Tone(0.1, 10.0);
    const std::vector<float> quiet = Tone(0.0316, 10.0);
    s.insert(s.end(), quiet.begin(), quiet.end());
    EXPECT_NEAR(LoudnessRange(MonoPcm(s)), 10.0, 0.3);
    EXPECT_NEAR(LoudnessRange(MonoPcm(Tone(0.1, 10.0))), 0.0, 0.1);
}

TEST(Loudness, CallsStandSixDbAboveMusicalsMusic) {
    const double music = LoudnessOf(kMusicalMusic.file) + VolumeDb(kMusicalMusic.percent);
    for (const Played& call : kCalls) {
        SCOPED_TRACE(call.file);
        EXPECT_GE(LoudnessOf(call.file) + VolumeDb(call.percent) - music, 6.0);
    }
}

TEST(Loudness, CallsTruePeaksAtMostMinusOneDbtp) {
    for (const Played& call : kCalls) {
        SCOPED_TRACE(call.file);
        EXPECT_LE(TruePeakDbfs(PcmOf(call.file)), -1.0);
    }
}

TEST(Loudness, ClicksHeardOverTheBoardGamesMusic) {
    for (const GameSounds& g : kClicks) {
        const double music = LoudnessOf(g.music.file) + VolumeDb(g.music.percent);
        for (const Played& e : g.effects) {
            SCOPED_TRACE(std::string(g.game) + " " + e.file);
            // At 3 dB under the music they were easy to miss.
            EXPECT_GE(LoudnessOf(e.file) + VolumeDb(e.percent) - music, -1.0);
        }
    }
}

TEST(Loudness, PlayfulMusicHasSomeDynamics) {
    const double range = LoudnessRange(PcmOf("ingame03.ogg"));
    EXPECT_GE(range, 3.0);
    EXPECT_LE(range, 5.0);
}

// The animals' calls are the one exception, see CallsStandSixDbAboveMusicalsMusic.
TEST(Loudness, NoEffectMoreThanSixDbAboveItsGamesMusic) {
    for (const GameSounds& g : kGames) {
        const double music = LoudnessOf(g.music.file) + VolumeDb(g.music.percent);
        for (const Played& e : g.effects) {
            SCOPED_TRACE(std::string(g.game) + " " + e.file);
            const double effect = LoudnessOf(e.file) + VolumeDb(e.percent);
            EXPECT_LE(effect - music, 6.0);
        }
    }
}

} // namespace

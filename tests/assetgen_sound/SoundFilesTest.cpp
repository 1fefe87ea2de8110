// Every generated sound decodes, has its channel count and rate, a length in its range and a
// peak clear of full scale (the levels themselves are set by loudness, see LoudnessTest).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "OggDecode.h"

namespace {

// One table of names, formats and length ranges drives both tests. The first compares the audio
// folder with it as sets of names; the second decodes each listed file and measures it. A sound
// added, renamed or dropped therefore needs its row here changed too.
struct Expected {
    const char* file;
    int channels;
    double minSeconds;
    double maxSeconds;
};

const Expected kFiles[] = {
    {"musicintro.ogg", 2, 30.0, 60.0}, {"ingame01.ogg", 2, 30.0, 60.0},
    {"ingame02.ogg", 2, 30.0, 60.0},   {"ingame03.ogg", 2, 75.0, 110.0},
    {"click1.ogg", 1, 0.03, 0.2},      {"click2.ogg", 1, 0.03, 0.2},
    {"gagnebloc.ogg", 1, 0.2, 1.5},    {"win.ogg", 1, 0.5, 2.5},
    {"memorygagne.ogg", 1, 1.0, 2.0},  {"bon.ogg", 1, 0.3, 1.5},
    {"bonslide.ogg", 1, 0.3, 1.5},     {"mauvais.ogg", 1, 0.3, 1.5},
    {"slide.ogg", 1, 0.2, 0.45},       {"beepslide.ogg", 1, 0.03, 0.2},
    {"dog.ogg", 1, 0.5, 1.2},          {"pig.ogg", 1, 0.5, 1.2},
    {"frog.ogg", 1, 0.5, 1.2},         {"cow.ogg", 1, 0.5, 1.2},
    {"sheep.ogg", 1, 0.5, 1.2},
};

TEST(SoundFiles, AudioFolderHoldsExactlyTheNineteenSounds) {
    std::set<std::string> found;
    // The scan doesn't descend, but a subfolder or stray file enters the set by its name and fails
    // the comparison, as does a missing sound.
    for (const auto& entry : std::filesystem::directory_iterator(GeneratedDir() + "/audio")) {
        found.insert(entry.path().filename().string());
    }
    std::set<std::string> expected;
    for (const Expected& e : kFiles) {
        expected.insert(e.file);
    }
    EXPECT_EQ(found, expected);
}

TEST(SoundFiles, EachDecodesWithItsFormatLengthAndLevel) {
    for (const Expected& e : kFiles) {
        SCOPED_TRACE(e.file);
        const Decoded d = DecodeOgg(GeneratedDir() + "/audio/" + e.file);
        // A failed ASSERT leaves the whole test, so files listed after an undecodable one go
        // unchecked; a failed EXPECT lets the loop run on.
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.rate, 44100);
        EXPECT_EQ(d.channels, e.channels);
        EXPECT_GE(d.Seconds(), e.minSeconds);
        EXPECT_LE(d.Seconds(), e.maxSeconds);
        float peak = 0.0f;
        for (float s : d.samples) {
            peak = std::max(peak, std::fabs(s));
        }
        // The floor keeps the logarithm finite: a silent file reads -180 dB and fails the -24
        // bound. Accepted peaks run from about 0.063 to 0.944.
        const double dbfs = 20.0 * std::log10(std::max(peak, 1e-9f));
        EXPECT_LT(peak, 1.0f);
        EXPECT_GT(dbfs, -24.0);
        EXPECT_LT(dbfs, -0.5);
    }
}

} // namespace

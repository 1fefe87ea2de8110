// The calm music leaves room for Musical's animals: its tune keeps clear of the calls' middle
// band, 400 to 700 Hz, where the sheep's A4 and the frog's E5 sing, so that band holds little of
// the track's energy; and its maracas only whisper, so it is not the brightest track above 8 kHz.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OggDecode.h"
#include "Spectrum.h"
#include "sound/Dsp.h"
#include "sound/Songs.h"

namespace {

const char* const kOtherMusic[] = {"musicintro.ogg", "ingame02.ogg", "ingame03.ogg"};

std::vector<float> MonoMix(const std::string& file) {
    const Decoded d = DecodeOgg(GeneratedDir() + "/audio/" + file);
    EXPECT_TRUE(d.ok) << file;
    std::vector<float> mono(d.Frames());
    for (size_t i = 0; i < mono.size(); ++i) {
        mono[i] = 0.5f * (d.samples[2 * i] + d.samples[2 * i + 1]);
    }
    return mono;
}

TEST(MusicSpectrum, CalmTuneKeepsOutOfTheCallsMiddleBand) {
    const Score calm = IngameCalm();
    ASSERT_FALSE(calm.parts.empty());
    for (const Note& n : calm.parts[0].notes) {
        const double hz = KeyToHz(n.key);
        EXPECT_TRUE(hz < 400.0 || hz > 700.0) << "key " << n.key << " at beat " << n.beat;
    }
    // A tune there put more than half of the energy in the band (-2.6 dB).
    EXPECT_LE(EnergyBetweenDb(MonoMix("ingame01.ogg"), 44100.0, 400.0, 700.0), -10.0);
}

TEST(MusicSpectrum, CalmMusicIsNotTheBrightestAboveEightKilohertz) {
    const double calm = EnergyAboveDb(MonoMix("ingame01.ogg"), 44100.0, 8000.0);
    // Loud maracas put -21 dB of it there, more than any other track.
    EXPECT_LE(calm, -30.0);
    double brightest = -1e9;
    for (const char* file : kOtherMusic) {
        brightest = std::max(brightest, EnergyAboveDb(MonoMix(file), 44100.0, 8000.0));
    }
    EXPECT_LT(calm, brightest);
}

} // namespace

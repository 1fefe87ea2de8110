// Every looping track played through the program's own streaming player, in process: across its
// loop seam no more than 16 frames of digital silence (the player leaves the rest of the buffer
// in which the track ends silent, so the tracks are cut to fit its buffers).
#include <gtest/gtest.h>

#include "OggDecode.h"
#include "SeamSilence.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

namespace {

constexpr size_t kMostSilentFrames = 16;

class MusicSeam : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicSeam, LoopsWithoutAHole) {
    const std::string name = GetParam();
    const Decoded track = DecodeOgg(std::string(PIKORO_BUILD_DIR) + "/data/audio/" + name);
    ASSERT_TRUE(track.ok);
    Sound music;
    ASSERT_TRUE(music.OpenStream(GetResourcePath(("data\\audio\\" + name).c_str())));
    music.PlayStream(true);
    music.SetVolume(100);
    // From the first buffer to a second past the seam, in mixes of a sixtieth of a second.
    const size_t frames = track.Frames() + 44100;
    std::vector<int16_t> out;
    while (out.size() < 2 * frames) {
        const std::vector<int16_t> part = screen::MixOut(735);
        out.insert(out.end(), part.begin(), part.end());
    }
    EXPECT_GT(screen::Peak(out), 1000);
    EXPECT_LE(LongestSilence(out, 0, frames), kMostSilentFrames);
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicSeam,
                         ::testing::Values("musicintro.ogg", "ingame01.ogg", "ingame02.ogg",
                                           "ingame03.ogg"));

} // namespace

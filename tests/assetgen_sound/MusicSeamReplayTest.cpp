// The menu's and Morpion's music heard through the real program with --audio-out: from the
// first turn the track plays to a second past its loop seam, no more than 16 frames of digital
// silence.
#include <gtest/gtest.h>

#include <string>

#include "OggDecode.h"
#include "SeamSilence.h"
#include "support/Replay.h"

namespace {

constexpr size_t kMostSilentFrames = 16;
constexpr size_t kTurn = replay::kFramesPerTurn;

size_t TrackFrames(const std::string& name) {
    const Decoded track = DecodeOgg(std::string(PIKORO_BUILD_DIR) + "/data/audio/" + name);
    EXPECT_TRUE(track.ok) << name;
    return track.Frames();
}

// Runs the script until a second past the seam of a track started at turn `musicTurn`, and
// returns the longest silence from that turn on.
size_t LongestSilenceAfter(const std::string& name, const std::string& script, size_t musicTurn,
                           size_t trackFrames) {
    const std::string dir = replay::MakeWorkDir("music-seam-" + name);
    const size_t end = musicTurn * kTurn + trackFrames + 44100;
    const size_t quitTurn = end / kTurn + 1;
    const replay::RunResult run =
        replay::RunScript(dir, script + "at " + std::to_string(quitTurn) + " quit\n",
                          {"--audio-out", dir + "/sound.wav"});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    const replay::Wav wav = replay::LoadWav(dir + "/sound.wav");
    EXPECT_GE(wav.Frames(), end);
    return LongestSilence(wav.samples, musicTurn * kTurn, end);
}

TEST(MusicSeamReplay, TheMenuMusicLoopsWithoutAHole) {
    EXPECT_LE(LongestSilenceAfter("menu", "at 0 mouse 60 350\n", 1, TrackFrames("musicintro.ogg")),
              kMostSilentFrames);
}

TEST(MusicSeamReplay, MorpionsMusicLoopsWithoutAHole) {
    // The Morpion picture is pressed at turn 3; its music runs from the turn after.
    EXPECT_LE(LongestSilenceAfter("morpion",
                                  "at 0 mouse 580 355\nat 3 button down\nat 4 button up\n", 6,
                                  TrackFrames("ingame03.ogg")),
              kMostSilentFrames);
}

} // namespace

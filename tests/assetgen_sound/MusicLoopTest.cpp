// The music loops: the last sample runs into the first as smoothly as any two neighbours inside
// the track, also through the one silent frame the streaming player leaves at the seam, and the
// fold that makes this so puts a ringing tail back onto the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OggDecode.h"
#include "sound/Pcm.h"

namespace {

const char* const kMusic[] = {"musicintro.ogg", "ingame01.ogg", "ingame02.ogg", "ingame03.ogg"};

// Second difference at sample i of a signal read around its end and back to its start.
double Curvature(const std::vector<float>& x, size_t i) {
    const size_t n = x.size();
    return std::fabs(x[(i + 1) % n] - 2.0 * x[i % n] + x[(i + n - 1) % n]);
}

// The second difference that only `share` of the neighbours inside the track exceed.
double TypicalCurvature(const std::vector<float>& x, double share) {
    std::vector<double> inside;
    for (size_t i = 1; i + 1 < x.size(); ++i) {
        inside.push_back(Curvature(x, i));
    }
    const size_t rank = static_cast<size_t>(static_cast<double>(inside.size()) * (1.0 - share));
    std::nth_element(inside.begin(), inside.begin() + rank, inside.end());
    return inside[rank];
}

// Each channel of a track, as decoded.
std::vector<std::vector<float>> ChannelsOf(const char* file) {
    const Decoded d = DecodeOgg(GeneratedDir() + "/audio/" + file);
    EXPECT_TRUE(d.ok) << file;
    std::vector<std::vector<float>> channels;
    for (int c = 0; c < d.channels; ++c) {
        channels.push_back(Channel(d, c));
        EXPECT_GT(channels.back().size(), 1000u) << file;
    }
    return channels;
}

TEST(MusicLoop, EndJoinsStartWithoutAJump) {
    for (const char* file : kMusic) {
        SCOPED_TRACE(file);
        for (const std::vector<float>& x : ChannelsOf(file)) {
            const size_t n = x.size();
            const double typical = TypicalCurvature(x, 0.001);
            EXPECT_LE(Curvature(x, n - 1), typical);
            EXPECT_LE(Curvature(x, n), typical);
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), 0.05);
        }
    }
}

TEST(MusicLoop, WrapThroughTheSilentFrameIsSmooth) {
    for (const char* file : kMusic) {
        SCOPED_TRACE(file);
        for (const std::vector<float>& x : ChannelsOf(file)) {
            const size_t n = x.size();
            // The seam as the player plays it: the last two frames, a silent one, the first two;
            // rougher than 99 in 100 of the track's own neighbours, it would be heard as a tick.
            const std::vector<float> seam = {x[n - 2], x[n - 1], 0.0f, x[0], x[1]};
            const double typical = TypicalCurvature(x, 0.01);
            for (size_t i = 1; i <= 3; ++i) {
                EXPECT_LE(Curvature(seam, i), typical)
                    << "at " << i - 2 << " from the silent frame";
            }
        }
    }
}

TEST(MusicLoop, FoldPutsTheTailOntoTheStart) {
    Pcm pcm;
    pcm.channels = 2;
    pcm.samples = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40};
    FoldLoop(pcm, 3);
    const std::vector<float> expected = {1 + 10, 2 + 20, 3 + 30, 4 + 40, 5, 6};
    EXPECT_EQ(pcm.samples, expected);
}

TEST(MusicLoop, CutAtTheQuietestFrameTurnsTheLoopRoundIt) {
    // Of the last three frames the middle one is the quietest: the loop resumes after it.
    Pcm pcm;
    pcm.channels = 2;
    pcm.samples = {5, 5, 4, 4, 0.25f, -0.5f, 0.75f, 0, 3, 3};
    CutLoopAtQuietestFrame(pcm, 3);
    const std::vector<float> expected = {0.75f, 0, 3, 3, 5, 5, 4, 4};
    EXPECT_EQ(pcm.samples, expected);
}

} // namespace

// The music loops: the last sample runs into the first as smoothly as any two neighbours inside
// the track, and the fold that makes this so puts a ringing tail back onto the start.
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

TEST(MusicLoop, EndJoinsStartWithoutAJump) {
    for (const char* file : kMusic) {
        SCOPED_TRACE(file);
        const Decoded d = DecodeOgg(GeneratedDir() + "/audio/" + file);
        ASSERT_TRUE(d.ok);
        for (int c = 0; c < d.channels; ++c) {
            const std::vector<float> x = Channel(d, c);
            const size_t n = x.size();
            ASSERT_GT(n, 1000u);
            std::vector<double> inside;
            for (size_t i = 1; i + 1 < n; ++i) {
                inside.push_back(Curvature(x, i));
            }
            const size_t rank = inside.size() * 999 / 1000;
            std::nth_element(inside.begin(), inside.begin() + rank, inside.end());
            const double typical = inside[rank];
            EXPECT_LE(Curvature(x, n - 1), typical);
            EXPECT_LE(Curvature(x, n), typical);
            EXPECT_LE(std::fabs(x[0] - x[n - 1]), 0.05);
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

} // namespace

// Nothing on Memory's background has the petals of the flower on the back of every card, the
// thing the child clicks.
#include "Colour.h"
#include "Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

Image Load(const char* file) {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath(file))) << file;
    return img;
}

// A figure as the pixels of one patch, positions unwrapped across the tile's edges.
using Patch = std::vector<std::pair<int, int>>;

// The 8-connected patches of pixels for which inside(x, y) holds, followed across the edges
// (the tile wraps), of at least minArea pixels.
template <typename F> std::vector<Patch> Patches(int w, int h, int minArea, F inside) {
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    std::vector<Patch> out;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || !inside(start % w, start / w))
            continue;
        Patch patch;
        std::vector<std::pair<int, int>> todo{{start % w, start / w}};
        seen[start] = 1;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            patch.push_back({x, y});
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int wx = ((x + dx) % w + w) % w, wy = ((y + dy) % h + h) % h;
                    const size_t i = static_cast<size_t>(wy) * w + wx;
                    if (!seen[i] && inside(wx, wy)) {
                        seen[i] = 1;
                        todo.push_back({x + dx, y + dy});
                    }
                }
        }
        if (static_cast<int>(patch.size()) >= minArea)
            out.push_back(std::move(patch));
    }
    return out;
}

// The petals of a shape: how many times its outline's distance from its centre rises above
// its mean distance by 6 % and falls back below it by 6 %, going once round. The distance in
// each of 72 directions comes from the area of the shape's sector there (each pixel split
// into 4 x 4 samples), so a round dot counts none and a long confetti two.
int Petals(const Patch& patch) {
    double cx = 0, cy = 0;
    for (const auto& [x, y] : patch)
        cx += x, cy += y;
    cx /= patch.size();
    cy /= patch.size();
    constexpr int kSectors = 72;
    double area[kSectors] = {};
    for (const auto& [x, y] : patch)
        for (int s = 0; s < 16; ++s) {
            const double sx = x - 0.375 + 0.25 * (s % 4) - cx, sy = y - 0.375 + 0.25 * (s / 4) - cy;
            const double a = std::atan2(sy, sx) + M_PI;
            area[std::min(kSectors - 1, static_cast<int>(a / (2 * M_PI) * kSectors))] += 1.0 / 16;
        }
    // Each direction's distance from the area of three neighbouring sectors, against the noise
    // of the pixel grid.
    double radius[kSectors], mean = 0;
    for (int k = 0; k < kSectors; ++k) {
        const double a = area[(k + kSectors - 1) % kSectors] + area[k] + area[(k + 1) % kSectors];
        radius[k] = std::sqrt(2 * a / (3 * 2 * M_PI / kSectors));
        mean += radius[k] / kSectors;
    }
    // Start from the lowest direction, so that the first rise is counted whole.
    const int low = static_cast<int>(std::min_element(radius, radius + kSectors) - radius);
    int petals = 0;
    bool up = false;
    for (int i = 0; i <= kSectors; ++i) {
        const double r = radius[(low + i) % kSectors];
        if (!up && r > 1.06 * mean) {
            up = true;
            ++petals;
        } else if (up && r < 0.94 * mean) {
            up = false;
        }
    }
    return petals;
}

// The per-channel median colour of the tile.
std::array<int, 3> MedianColour(const Image& img) {
    std::array<int, 3> out{};
    for (int c = 0; c < 3; ++c) {
        std::vector<int> v;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                v.push_back(img.At(x, y)[c]);
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        out[c] = v[v.size() / 2];
    }
    return out;
}

TEST(BackgroundMotifs, TheCardBackIsAFlowerOfEightPetals) {
    const Image back = Load("gfx/mistery.tga");
    const auto patches =
        Patches(back.w, back.h, 100, [&](int x, int y) { return back.Alpha(x, y) >= 128; });
    ASSERT_EQ(patches.size(), 1u);
    EXPECT_EQ(Petals(patches[0]), 8);
}

// Every motif on Memory's tile (a patch of pixels away from the tile's median colour) is a dot,
// a leaf or a confetti: at most two petals, where the card back has eight.
TEST(BackgroundMotifs, NoMotifOnMemorysTileHasPetals) {
    const Image img = Load("gfx/memory/back.tga");
    ASSERT_EQ(img.w, 512);
    const auto median = MedianColour(img);
    const auto motifs = Patches(img.w, img.h, 60, [&](int x, int y) {
        const uint8_t* p = img.At(x, y);
        return std::abs(p[0] - median[0]) + std::abs(p[1] - median[1]) +
                   std::abs(p[2] - median[2]) >
               30;
    });
    EXPECT_GE(motifs.size(), 16u) << "the tile has motifs";
    for (const Patch& m : motifs)
        EXPECT_LE(Petals(m), 2) << "motif at " << m[0].first << "," << m[0].second;
}

} // namespace

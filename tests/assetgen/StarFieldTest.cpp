// The backgrounds: the figures' plum outline stands out against each tile's mean colour, no
// game's background has outlined motifs, and no star of the field behind the menu, Morpion and
// Taquin is big enough to pass for a button.
#include "Colour.h"
#include "Image.h"
#include "pictures/Kit.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

Image Tile(const char* file) {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath(file))) << file;
    return img;
}

Image Stars() { return Tile("gfx/backstars.tga"); }

// Contrast between the figures' outline colour and the tile's mean colour.
double OutlineContrast(const Image& img) {
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            for (int c = 0; c < 3; ++c)
                sum[c] += img.At(x, y)[c];
    const double n = 255.0 * img.w * img.h;
    const kit::Rgb ink = kit::pal::ink;
    return Contrast(Luminance(sum[0] / n, sum[1] / n, sum[2] / n), Luminance(ink.r, ink.g, ink.b));
}

TEST(StarField, TheOutlineStandsOutAgainstTheSky) {
    const Image img = Stars();
    ASSERT_EQ(img.w, 512);
    EXPECT_GE(OutlineContrast(img), 2.5);
}

// The backgrounds of Memory (and Matching), Musical, SliceGame and BlocGame.
const char* const kGameBackgrounds[] = {"gfx/memory/back.tga", "gfx/musicgame/bkzik.tga",
                                        "gfx/sliceg/backslice.tga", "gfx/blocgame/bcks.tga"};

// The same holds for the other screens' backgrounds, all of them light.
TEST(StarField, TheOutlineStandsOutAgainstEveryBackground) {
    for (const char* file : kGameBackgrounds) {
        const Image img = Tile(file);
        ASSERT_EQ(img.w, 512) << file;
        EXPECT_GE(OutlineContrast(img), 2.5) << file;
    }
}

// Contrast between the tile's median luminance and the luminance below which its darkest
// 0.5 % of pixels lie.
double DarkestToMedian(const Image& img) {
    std::vector<double> l;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            l.push_back(PixelLuminance(img, x, y));
    std::sort(l.begin(), l.end());
    return Contrast(l[l.size() / 2], l[l.size() / 200]);
}

// No motif of a game's background is outlined: its darkest pixels stay close to its median, so
// that nothing there looks like a figure to click.
TEST(StarField, NoGameBackgroundHasDarkOutlines) {
    for (const char* file : kGameBackgrounds) {
        const Image img = Tile(file);
        ASSERT_EQ(img.w, 512) << file;
        EXPECT_LE(DarkestToMedian(img), 1.6) << file;
    }
}

// Width and height of the largest patch of pixels clearly lighter than the sky, 8-connected and
// followed across the tile's edges, where the stars wrap.
TEST(StarField, NoStarIsWiderOrTallerThanTwelvePixels) {
    const Image img = Stars();
    ASSERT_EQ(img.w, 512);
    const int size = img.w;
    double mean = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            mean += PixelLuminance(img, x, y);
    mean /= size * size;
    std::vector<char> bright(size * size), seen(size * size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            bright[y * size + x] = PixelLuminance(img, x, y) > mean + 0.12;
    int largest = 0, patches = 0;
    for (int start = 0; start < size * size; ++start) {
        if (!bright[start] || seen[start])
            continue;
        ++patches;
        // Positions unwrapped, so that a patch across an edge keeps its true extent.
        std::vector<std::pair<int, int>> todo{{start % size, start / size}};
        seen[start] = 1;
        int l = todo[0].first, r = l, t = todo[0].second, b = t;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int i = ((y + dy + size) % size) * size + (x + dx + size) % size;
                    if (bright[i] && !seen[i]) {
                        seen[i] = 1;
                        todo.push_back({x + dx, y + dy});
                    }
                }
        }
        largest = std::max({largest, r - l + 1, b - t + 1});
    }
    EXPECT_GT(patches, 0) << "the sky has stars";
    EXPECT_LE(largest, 12);
}

} // namespace

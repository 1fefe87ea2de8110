// The big arrow that points at SliceGame's board (drawn mirrored at (280, 185), under the target
// animal) and at Musical's answer line: a broad head in the bottom rows, pointing straight down,
// out from under the rocking target, with a light rim.
#include "Colour.h"
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

Image Arrow() {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath("gfx/musicgame/musicfleche.tga")));
    return img;
}

bool Solid(const Image& img, int x, int y) { return img.Alpha(x, y) >= 128; }

// Width of the solid run of each row, from its first solid pixel to its last.
std::vector<int> RowWidths(const Image& img) {
    std::vector<int> widths(img.h, 0);
    for (int y = 0; y < img.h; ++y) {
        int l = img.w, r = -1;
        for (int x = 0; x < img.w; ++x)
            if (Solid(img, x, y))
                l = std::min(l, x), r = std::max(r, x);
        widths[y] = r >= l ? r - l + 1 : 0;
    }
    return widths;
}

// The head: the rows from the first one at least 60 % as wide as the widest down to the tip.
std::vector<int> HeadRows(const Image& img) {
    const std::vector<int> widths = RowWidths(img);
    const int widest = *std::max_element(widths.begin(), widths.end());
    std::vector<int> rows;
    for (int y = 0; y < img.h; ++y)
        if (widths[y] > 0 && (widths[y] >= 0.6 * widest || !rows.empty()))
            rows.push_back(y);
    return rows;
}

// True when SliceGame's target animal covers the arrow's pixel (x, y): the 200 x 250 picture at
// (295, 40) drawn at 0.6 of its size about its centre, turned by `degrees`, over the arrow that
// is mirrored at (280, 185).
bool UnderTarget(int x, int y, int width, double degrees) {
    const double sx = 280 + (width - 1 - x) + 0.5 - 395, sy = 185 + y + 0.5 - 165;
    const double a = degrees * M_PI / 180;
    const double u = sx * std::cos(a) + sy * std::sin(a), v = -sx * std::sin(a) + sy * std::cos(a);
    return std::abs(u) <= 0.6 * 100 && std::abs(v) <= 0.6 * 125;
}

TEST(BoardArrow, TheHeadIsBroadAndInTheBottomRows) {
    const Image img = Arrow();
    ASSERT_EQ(img.w, 110);
    ASSERT_EQ(img.h, 70);
    const std::vector<int> widths = RowWidths(img);
    EXPECT_GE(*std::max_element(widths.begin(), widths.end()), 60) << "a broad head";
    const std::vector<int> head = HeadRows(img);
    ASSERT_FALSE(head.empty());
    EXPECT_GE(head.front(), 46) << "the head sits in the bottom third of the box";
    // The tip: the lowest solid row is narrow, near the bottom and centred.
    int tip = img.h - 1;
    while (tip > 0 && widths[tip] == 0)
        --tip;
    EXPECT_GE(tip, img.h - 5);
    int l = img.w, r = -1;
    for (int x = 0; x < img.w; ++x)
        if (Solid(img, x, tip))
            l = std::min(l, x), r = std::max(r, x);
    EXPECT_NEAR((l + r) / 2.0, (img.w - 1) / 2.0, 1.5) << "it points straight down";
}

// At rest no pixel of the head lies under the target, and while the target rocks (up to 20
// degrees either way) at least two thirds of the head still show.
TEST(BoardArrow, TheHeadClearsTheRockingTarget) {
    const Image img = Arrow();
    const std::vector<int> head = HeadRows(img);
    ASSERT_FALSE(head.empty());
    for (int degrees = -20; degrees <= 20; degrees += 2) {
        int covered = 0, all = 0;
        for (int y : head)
            for (int x = 0; x < img.w; ++x)
                if (Solid(img, x, y)) {
                    ++all;
                    covered += UnderTarget(x, y, img.w, degrees);
                }
        if (degrees == 0)
            EXPECT_EQ(covered, 0) << "the target at rest";
        else
            EXPECT_LE(3 * covered, all) << "the target turned by " << degrees << " degrees";
    }
}

// The arrow's edge is light, so that it stands out from the target and the backgrounds alike.
TEST(BoardArrow, TheArrowHasALightRim) {
    const Image img = Arrow();
    int edge = 0, light = 0;
    for (int y = 1; y + 1 < img.h; ++y)
        for (int x = 1; x + 1 < img.w; ++x) {
            if (!Solid(img, x, y))
                continue;
            if (Solid(img, x - 1, y) && Solid(img, x + 1, y) && Solid(img, x, y - 1) &&
                Solid(img, x, y + 1))
                continue;
            ++edge;
            light += PixelLuminance(img, x, y) > 0.6;
        }
    ASSERT_GT(edge, 0);
    EXPECT_GE(light, 0.9 * edge);
}

} // namespace

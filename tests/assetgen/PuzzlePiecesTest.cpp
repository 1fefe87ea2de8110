// The jigsaw pieces of the Memory and Musical screens: knobs whose heads are about a quarter of
// a side wide, and a soft bevel, light along the top edge and shaded along the bottom one.
#include "Image.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

Image Pieces() {
    Image img;
    EXPECT_TRUE(img.Load(GeneratedPath("gfx/musicgame/puzzles.tga")));
    return img;
}

// A band beside a piece's body where one knob stands out: `along` says whether the knob's
// width runs along x (knobs on the top and bottom edges) or along y (on the left and right).
struct KnobZone {
    int l, t, r, b;
    bool alongX;
};

// Longest run of opaque pixels across the zone, in the knob's width direction.
int WidestRun(const Image& img, const KnobZone& z) {
    int widest = 0;
    const int lines = z.alongX ? z.b - z.t : z.r - z.l;
    const int length = z.alongX ? z.r - z.l : z.b - z.t;
    for (int i = 0; i < lines; ++i) {
        int run = 0;
        for (int j = 0; j < length; ++j) {
            const int x = z.alongX ? z.l + j : z.l + i, y = z.alongX ? z.t + i : z.t + j;
            run = img.Alpha(x, y) >= 128 ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

TEST(PuzzlePieces, KnobHeadsAreAQuarterOfTheSide) {
    const Image img = Pieces();
    ASSERT_EQ(img.w, 256);
    // 3 to 16 pixels out from the body, where only the knob is.
    const KnobZone knobs[8] = {
        {122, 0, 136, 98, false},   {240, 0, 254, 98, false},    // shape 0, left and right
        {157, 123, 256, 137, true}, {157, 240, 256, 254, true},  // shape 1, top and bottom
        {3, 158, 17, 256, false},   {120, 158, 134, 256, false}, // shape 2, left and right
        {0, 3, 98, 17, true},       {0, 121, 98, 135, true},     // shape 3, top and bottom
    };
    for (int k = 0; k < 8; ++k)
        EXPECT_GE(WidestRun(img, knobs[k]), 22) << "knob " << k << " (a side is 95 to 98)";
}

// Mean of the colour channels over a small square.
double Lightness(const Image& img, int x, int y) {
    double sum = 0;
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
            for (int c = 0; c < 3; ++c)
                sum += img.At(x + dx, y + dy)[c];
    return sum / 27;
}

TEST(PuzzlePieces, EachPieceHasASoftBevel) {
    const Image img = Pieces();
    ASSERT_EQ(img.w, 256);
    // Body (left, top, right, bottom) of each piece in the sheet.
    const int bodies[4][4] = {
        {138, 1, 237, 97}, {158, 139, 255, 237}, {19, 159, 136, 255}, {1, 19, 97, 118}};
    for (int s = 0; s < 4; ++s) {
        const int* b = bodies[s];
        const int x = b[0] + (b[2] - b[0]) * 3 / 4; // clear of the sockets in the middle
        const double top = Lightness(img, x, b[1] + 3), bottom = Lightness(img, x, b[3] - 6);
        EXPECT_GE(top - bottom, 25) << "shape " << s;
    }
}

} // namespace

// BlocGame's tiles: the first fifteen kinds (the ones the levels up to fifteen kinds use) each on
// a tile colour of its own, and no yellow or orange animal on a blue tile.
#include "Colour.h"
#include "Image.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

const Image& Atlas() {
    static const Image img = [] {
        Image i;
        EXPECT_TRUE(i.Load(GeneratedPath("gfx/blocgame/animals.tga")));
        return i;
    }();
    return img;
}

int CellX(int k) { return (k % 7) * 84 + 9; }
int CellY(int k) { return (k / 7) * 83 + 2; }

// How far the point lies inside the tile's rounded rectangle (2.5, 2.5)-(79.5, 80.5), radius 15,
// in cell coordinates (negative outside).
double Inset(double x, double y) {
    const double r = 15, hx = 77 / 2.0 - r, hy = 78 / 2.0 - r;
    const double qx = std::abs(x - 41) - hx, qy = std::abs(y - 41.5) - hy;
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return r - outside - std::min(std::max(qx, qy), 0.0);
}

struct TileColour {
    Lab lab;
    uint8_t rgb[3];
};

// The tile's colour on its border ring (the pixels 4 to 7 px inside its edge, just within the
// outline): the densest colour there, the mean of the largest set of ring pixels within
// delta E 6 of one of them, so that an ear or a mane crossing the ring does not count.
TileColour RingColour(int k) {
    std::vector<const uint8_t*> ring;
    std::vector<Lab> labs;
    for (int y = 0; y < 83; ++y)
        for (int x = 0; x < 82; ++x) {
            const double d = Inset(x + 0.5, y + 0.5);
            if (d >= 4 && d <= 7) {
                ring.push_back(Atlas().At(CellX(k) + x, CellY(k) + y));
                labs.push_back(ToLab(ring.back()));
            }
        }
    size_t best = 0, bestCount = 0;
    for (size_t i = 0; i < labs.size(); ++i) {
        size_t n = 0;
        for (const Lab& q : labs)
            n += DeltaE(labs[i], q) <= 6;
        if (n > bestCount)
            best = i, bestCount = n;
    }
    EXPECT_GE(bestCount, labs.size() / 4) << "kind " << k << ": the ring shows its tile";
    double sum[3] = {0, 0, 0};
    for (size_t i = 0; i < labs.size(); ++i)
        if (DeltaE(labs[best], labs[i]) <= 6)
            for (int c = 0; c < 3; ++c)
                sum[c] += ring[i][c];
    TileColour out{};
    for (int c = 0; c < 3; ++c)
        out.rgb[c] = static_cast<uint8_t>(std::lround(sum[c] / bestCount));
    out.lab = ToLab(out.rgb);
    return out;
}

TEST(BlocTiles, TheFirstFifteenKindsHaveTileColoursOfTheirOwn) {
    ASSERT_EQ(Atlas().w, 600);
    std::vector<Lab> tiles;
    for (int k = 0; k < 15; ++k)
        tiles.push_back(RingColour(k).lab);
    for (int a = 0; a < 15; ++a)
        for (int b = a + 1; b < 15; ++b)
            EXPECT_GE(DeltaE(tiles[a], tiles[b]), 15) << "kinds " << a << " and " << b;
}

// A yellow or orange animal, and a point on its fur, feathers or skin (cell coordinates).
struct YellowAnimal {
    int kind;
    const char* name;
    int x, y;
};

const YellowAnimal kYellowAnimals[] = {
    {0, "lion", 41, 32},     {5, "fox", 41, 32},  {11, "chick", 41, 30}, {12, "tiger", 41, 34},
    {18, "giraffe", 41, 28}, {25, "bee", 30, 50}, {27, "fish", 20, 44},
};

bool Blue(double hue) { return hue >= 180 && hue <= 265; }

TEST(BlocTiles, YellowAnimalsAreNotOnBlue) {
    ASSERT_EQ(Atlas().w, 600);
    for (const YellowAnimal& c : kYellowAnimals) {
        SCOPED_TRACE(c.name);
        double hue, saturation;
        HueSaturation(Atlas().At(CellX(c.kind) + c.x, CellY(c.kind) + c.y), hue, saturation);
        EXPECT_TRUE(hue >= 20 && hue <= 60 && saturation >= 0.5)
            << "the animal is yellow or orange: hue " << hue << ", saturation " << saturation;
        const TileColour tile = RingColour(c.kind);
        HueSaturation(tile.rgb, hue, saturation);
        EXPECT_FALSE(Blue(hue) && saturation > 0.15) << "on a tile of hue " << hue;
    }
}

} // namespace

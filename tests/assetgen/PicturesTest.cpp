// Checks every generated picture against what the games rely on: sizes, the parts they cut out,
// the places that must stay transparent, the silhouettes and the seamless tiles.
#include "Image.h"
#include "app/MenuState.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The right and bottom edges are exclusive, so the width is r - l and neighbouring cells can share
// an edge value without sharing a pixel: {0, 128, 640, 130} is exactly rows 128 and 129. The loops
// below use the same convention.
struct Rect {
    int l, t, r, b;
    bool Contains(int x, int y) const { return x >= l && x < r && y >= t && y < b; }
};

Image Load(const std::string& file) {
    Image img;
    // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a value.
    // After a failed load the caller still gets an Image, but one without pixels.
    EXPECT_TRUE(img.Load(GeneratedPath(file))) << file;
    return img;
}

// Fraction of the rectangle's pixels that are at least half opaque.
double Coverage(const Image& img, Rect r) {
    // The rectangle must lie wholly inside the picture, since At does no bounds check, and must
    // not be empty, since its area is the divisor below.
    int n = 0;
    for (int y = r.t; y < r.b; ++y)
        for (int x = r.l; x < r.r; ++x)
            n += img.Alpha(x, y) >= 128;
    // The cast comes before the division, which would otherwise truncate to 0 or 1. A block cell
    // of 82 x 83 has 6806 pixels, so a minimum of 0.85 asks for 5786 of them to be at least half
    // opaque.
    return static_cast<double>(n) / ((r.r - r.l) * (r.b - r.t));
}

// The largest alpha found in the rectangle.
int MaxAlpha(const Image& img, Rect r) {
    // Starting from 0 makes a result of 0 mean that every pixel is fully transparent. That is
    // stricter than Coverage, which ignores pixels with an alpha below 128. An empty rectangle
    // also gives 0.
    int m = 0;
    for (int y = r.t; y < r.b; ++y)
        for (int x = r.l; x < r.r; ++x)
            m = std::max(m, img.Alpha(x, y));
    return m;
}

struct SizeCase {
    const char* file;
    int w, h;
};

// Each entry is also checked for its raw TGA header, so only 32-bit uncompressed TGA files belong
// in this list.
const SizeCase kSizes[] = {
    {"gfx/arrow.tga", 48, 48},
    {"gfx/backstars.tga", 512, 512},
    {"gfx/mistery.tga", 64, 64},
    {"gfx/maingames.tga", 640, 480},
    {"gfx/musicgame/animals.tga", 640, 130},
    {"gfx/musicgame/animalsmask.tga", 640, 130},
    {"gfx/musicgame/puzzles.tga", 256, 256},
    {"gfx/musicgame/musicfleche.tga", 110, 70},
    {"gfx/musicgame/bkzik.tga", 512, 512},
    {"gfx/musicgame/musiclogo.tga", 260, 150},
    {"gfx/sliceg/slicemenu.tga", 640, 480},
    {"gfx/sliceg/abeille.tga", 200, 250},
    {"gfx/sliceg/poule.tga", 200, 250},
    {"gfx/sliceg/oisi.tga", 200, 250},
    {"gfx/sliceg/hippo.tga", 200, 250},
    {"gfx/sliceg/canard.tga", 200, 250},
    {"gfx/sliceg/arrow.tga", 36, 28},
    {"gfx/sliceg/backslice.tga", 512, 512},
    {"gfx/memory/back.tga", 512, 512},
    {"gfx/memory/cartes.tga", 240, 240},
    {"gfx/memory/logo.tga", 200, 130},
    {"gfx/taquin/taq1.tga", 300, 300},
    {"gfx/taquin/taq1win.tga", 300, 300},
    {"gfx/taquin/corner.tga", 200, 170},
    {"gfx/taquin/cornerdog.tga", 90, 110},
    {"gfx/blocgame/bcks.tga", 512, 512},
    {"gfx/blocgame/animals.tga", 600, 420},
    {"gfx/blocgame/select.tga", 90, 84},
};

TEST(Pictures, EveryFileHasItsSizeAndIsA32BitTgaWithAlpha) {
    for (const auto& c : kSizes) {
        SCOPED_TRACE(c.file);
        FILE* f = std::fopen(GeneratedPath(c.file).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        // The header is read raw because Image asks stb_image for four channels whatever the file
        // holds, which would hide a picture stored without alpha. 18 bytes is the fixed length of
        // a TGA header.
        unsigned char header[18] = {};
        ASSERT_EQ(std::fread(header, 1, 18, f), 18u);
        std::fclose(f);
        EXPECT_EQ(header[2], 2);       // uncompressed true colour
        EXPECT_EQ(header[16], 32);     // bits per pixel
        // The low four bits of the descriptor byte count the alpha bits; the mask drops the bits
        // above them, which include the row and column order.
        EXPECT_EQ(header[17] & 15, 8); // alpha bits
        const Image img = Load(c.file);
        EXPECT_EQ(img.w, c.w);
        EXPECT_EQ(img.h, c.h);
    }
}

// Parts the games cut out by source rectangle, each of which must hold a figure.
struct FigureCase {
    const char* file;
    Rect rect;
    double minCoverage;
};

std::vector<FigureCase> Figures() {
    std::vector<FigureCase> out;
    // Five cells of 128 pixels fill the sheet's width of 640. Only 128 of its 130 rows belong to
    // the cells.
    for (int a = 0; a < 5; ++a) {
        out.push_back({"gfx/musicgame/animals.tga", {128 * a, 0, 128 * a + 128, 128}, 0.35});
        out.push_back({"gfx/musicgame/animalsmask.tga", {128 * a, 0, 128 * a + 128, 128}, 0.35});
    }
    for (int k = 0; k < 35; ++k) {
        // Cells are numbered along rows of seven, with a pitch of 84 x 83 from (9, 2). The last
        // one, k = 34, starts at (513, 334) and ends at (595, 417), inside the 600 x 420 atlas.
        // Columns have a 2 pixel gap, while rows touch.
        const int x = (k % 7) * 84 + 9, y = (k / 7) * 83 + 2;
        out.push_back({"gfx/blocgame/animals.tga", {x, y, x + 82, y + 83}, 0.85});
    }
    // Eight cells of a 3 x 3 grid: v = 7 is column 1, row 2, at (80, 160). The ninth cell, at
    // (160, 160), is not checked.
    for (int v = 0; v < 8; ++v)
        out.push_back({"gfx/memory/cartes.tga",
                       {80 * (v % 3), 80 * (v / 3), 80 * (v % 3) + 80, 80 * (v / 3) + 80},
                       0.85});
    // The last two rectangles cut nearly the same piece: the fifth starts one column further right
    // and ends one row higher than the fourth.
    const Rect pieces[5] = {{119, 0, 256, 98},
                            {157, 120, 256, 256},
                            {0, 158, 136, 256},
                            {0, 0, 98, 137},
                            {1, 0, 99, 136}};
    for (const Rect& r : pieces)
        out.push_back({"gfx/musicgame/puzzles.tga", r, 0.6});
    // These come from the menu's own table, so moving a hot rectangle there moves the area checked
    // here.
    for (const MenuRect& r : menuHotRects)
        out.push_back({"gfx/maingames.tga", {r.left, r.top, r.right, r.bottom}, 0.15});
    out.push_back({"gfx/maingames.tga", {0, 0, 200, 240}, 0.15});
    out.push_back({"gfx/maingames.tga", {0, 457, 300, 480}, 0.2});
    out.push_back({"gfx/sliceg/slicemenu.tga", {0, 0, 200, 240}, 0.15});
    out.push_back({"gfx/sliceg/slicemenu.tga", {270, 20, 540, 280}, 0.9});
    for (const Rect& r : {Rect{213, 248, 258, 298}, Rect{213, 413, 258, 463},
                          Rect{275, 413, 320, 463}, Rect{320, 413, 365, 463}})
        out.push_back({"gfx/sliceg/slicemenu.tga", r, 0.6});
    out.push_back({"gfx/mistery.tga", {0, 0, 64, 64}, 0.5});
    out.push_back({"gfx/taquin/cornerdog.tga", {0, 0, 90, 110}, 0.35});
    out.push_back({"gfx/taquin/corner.tga", {0, 100, 100, 170}, 0.8});
    out.push_back({"gfx/memory/logo.tga", {0, 0, 200, 130}, 0.15});
    out.push_back({"gfx/musicgame/musiclogo.tga", {0, 0, 260, 150}, 0.15});
    // The board arrow: a shaft and, in the bottom rows, a head clear of SliceGame's target.
    out.push_back({"gfx/musicgame/musicfleche.tga", {0, 0, 110, 70}, 0.2});
    out.push_back({"gfx/sliceg/arrow.tga", {0, 0, 36, 28}, 0.35});
    return out;
}

TEST(Pictures, EveryPartTheGamesCutOutHoldsAFigure) {
    for (const auto& c : Figures()) {
        // Many entries share one file, so the trace adds the rectangle's corner to tell a failing
        // part from the others.
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.rect.l) + "," +
                     std::to_string(c.rect.t));
        EXPECT_GE(Coverage(Load(c.file), c.rect), c.minCoverage);
    }
}

TEST(Pictures, MusicAnimalsLeaveTheRowsBelowTheirCellsEmpty) {
    for (const char* f : {"gfx/musicgame/animals.tga", "gfx/musicgame/animalsmask.tga"})
        EXPECT_EQ(MaxAlpha(Load(f), {0, 128, 640, 130}), 0) << f;
}

TEST(Pictures, MusicAnimalsStayInsideTheirOwnCells) {
    const Image img = Load("gfx/musicgame/animals.tga");
    // Here a counts the cell boundaries, six for five cells, and each check covers the columns on
    // both sides of one. a = 1 looks at columns 127 and 128; the clamps reduce a = 0 to column 0
    // and a = 5 to column 639, keeping the reads inside the sheet.
    for (int a = 0; a <= 5; ++a) {
        const int x = 128 * a;
        EXPECT_EQ(MaxAlpha(img, {std::max(0, x - 1), 0, std::min(640, x + 1), 130}), 0) << a;
    }
}

TEST(Pictures, BlocAtlasGapsAreTransparent) {
    const Image img = Load("gfx/blocgame/animals.tga");
    auto inCell = [](int x, int y) {
        for (int k = 0; k < 35; ++k) {
            const int cx = (k % 7) * 84 + 9, cy = (k / 7) * 83 + 2;
            if (x >= cx && x < cx + 82 && y >= cy && y < cy + 83)
                return true;
        }
        return false;
    };
    // Any alpha above 0 counts, so even a faint antialiased edge spilling out of a cell fails.
    // Counting first gives one failure with a total instead of one per pixel.
    int stray = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            stray += !inCell(x, y) && img.Alpha(x, y) != 0;
    EXPECT_EQ(stray, 0);
}

TEST(Pictures, PuzzleSheetIsEmptyOutsideThePieces) {
    const Image img = Load("gfx/musicgame/puzzles.tga");
    // The fifth cut from Figures is left out on purpose of strictness: its column 98 lies outside
    // all four rectangles here, so that column has to be empty.
    const Rect pieces[4] = {
        {119, 0, 256, 98}, {157, 120, 256, 256}, {0, 158, 136, 256}, {0, 0, 98, 137}};
    int stray = 0;
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            bool inside = false;
            for (const Rect& r : pieces)
                inside |= r.Contains(x, y);
            stray += !inside && img.Alpha(x, y) != 0;
        }
    }
    EXPECT_EQ(stray, 0);
}

TEST(Pictures, MenuPicturesKeepAnEmptyRimAndTheOverlapStripsEmpty) {
    const Image img = Load("gfx/maingames.tga");
    Rect rects[kMenuPictureCount];
    for (int i = 0; i < kMenuPictureCount; ++i) {
        const MenuRect& r = menuHotRects[i];
        rects[i] = {r.left, r.top, r.right, r.bottom};
    }
    // The rim check below skips pixels shared by two rectangles, so these two overlap strips are
    // checked separately.
    EXPECT_EQ(MaxAlpha(img, {551, 420, 602, 431}), 0) << "quit and Morpion overlap";
    EXPECT_EQ(MaxAlpha(img, {205, 297, 272, 301}), 0) << "Memory and Matching overlap";
    for (int i = 0; i < 8; ++i) {
        const Rect& r = rects[i];
        int rim = 0;
        for (int y = r.t; y < r.b; ++y) {
            for (int x = r.l; x < r.r; ++x) {
                // The rim is the outermost two pixels on each side of the rectangle.
                const bool edge = x < r.l + 2 || x >= r.r - 2 || y < r.t + 2 || y >= r.b - 2;
                // A rim pixel that also lies in another picture's rectangle is excused, because
                // what is drawn there may belong to that neighbour.
                bool other = false;
                for (int j = 0; j < 8; ++j)
                    other |= j != i && rects[j].Contains(x, y);
                rim += edge && !other && img.Alpha(x, y) != 0;
            }
        }
        EXPECT_EQ(rim, 0) << "picture " << i;
    }
}

TEST(Pictures, SpritesHaveTransparentSurroundings) {
    for (const char* f :
         {"gfx/arrow.tga", "gfx/mistery.tga", "gfx/musicgame/musicfleche.tga",
          "gfx/sliceg/arrow.tga", "gfx/blocgame/select.tga", "gfx/taquin/cornerdog.tga",
          "gfx/memory/logo.tga", "gfx/musicgame/musiclogo.tga"}) {
        const Image img = Load(f);
        SCOPED_TRACE(f);
        // The four corners: i % 2 selects the right column and i / 2 the bottom row, so i = 2 is
        // the bottom left.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(img.Alpha(i % 2 ? img.w - 1 : 0, i / 2 ? img.h - 1 : 0), 0);
    }
    // The corner decoration fills the screen's corner and fades out towards the top right.
    const Image corner = Load("gfx/taquin/corner.tga");
    EXPECT_EQ(corner.Alpha(199, 0), 0);
    EXPECT_EQ(corner.Alpha(0, 169), 255);
    // The selection frame leaves the block it surrounds visible.
    EXPECT_EQ(MaxAlpha(Load("gfx/blocgame/select.tga"), {20, 20, 70, 64}), 0);
}

TEST(Pictures, CursorTipIsTheHotSpot) {
    const Image img = Load("gfx/arrow.tga");
    // The tip is fully opaque at (16, 18), while the two strips checked next stop before row 14
    // and column 14. Their limit of 200 leaves room for the glow and the soft edge.
    EXPECT_EQ(img.Alpha(16, 18), 255);
    // Nothing solid above or left of the tip, only a faint glow.
    EXPECT_LT(MaxAlpha(img, {0, 0, 48, 14}), 200);
    EXPECT_LT(MaxAlpha(img, {0, 0, 14, 48}), 200);
    // The pale yellow glow keeps its colour where it is faint: the file holds straight alpha.
    const uint8_t* glow = img.At(5, 15);
    // The two alpha bounds make sure that the sample really is in the faint glow. With
    // premultiplied alpha no channel could exceed the pixel's alpha, here under 128, so the limits
    // of 245 below would fail.
    EXPECT_GT(glow[3], 10);
    EXPECT_LT(glow[3], 128);
    EXPECT_GE(glow[0], 245);
    EXPECT_GE(glow[1], 245);
    EXPECT_NEAR(glow[2], 204, 12);
}

TEST(Pictures, OpaquePicturesAreOpaqueEverywhere) {
    for (const char* f :
         {"gfx/backstars.tga", "gfx/memory/back.tga", "gfx/musicgame/bkzik.tga",
          "gfx/sliceg/backslice.tga", "gfx/blocgame/bcks.tga", "gfx/sliceg/abeille.tga",
          "gfx/sliceg/poule.tga", "gfx/sliceg/oisi.tga", "gfx/sliceg/hippo.tga",
          "gfx/sliceg/canard.tga", "gfx/taquin/taq1.tga", "gfx/taquin/taq1win.tga"}) {
        const Image img = Load(f);
        int clear = 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                clear += img.Alpha(x, y) != 255;
        EXPECT_EQ(clear, 0) << f;
    }
}

TEST(Pictures, EachSilhouetteCoversExactlyItsAnimal) {
    const Image animals = Load("gfx/musicgame/animals.tga");
    const Image mask = Load("gfx/musicgame/animalsmask.tga");
    // The loop walks both pictures with the dimensions of the first, so the amount of pixel data
    // has to agree before it starts.
    ASSERT_EQ(animals.px.size(), mask.px.size());
    int differ = 0, light = 0;
    for (int y = 0; y < animals.h; ++y) {
        for (int x = 0; x < animals.w; ++x) {
            // Alpha must match exactly, antialiased edges included. This also carries the empty
            // cell borders checked on the animals' sheet over to the silhouettes.
            differ += animals.Alpha(x, y) != mask.Alpha(x, y);
            const uint8_t* p = mask.At(x, y);
            // Only pixels at least half opaque are judged. The integer average has to reach 91 to
            // count as light: a channel sum of 272 still passes, 273 does not.
            light += mask.Alpha(x, y) >= 128 && (p[0] + p[1] + p[2]) / 3 > 90;
        }
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(light, 0) << "the silhouettes are one flat dark colour";
}

TEST(Pictures, TaquinNinthsDifferFromEachOther) {
    const Image img = Load("gfx/taquin/taq1.tga");
    // Compares all 36 pairs of the 3 x 3 grid of 100 pixel squares. Square 5, for instance, starts
    // at (200, 100).
    for (int a = 0; a < 9; ++a) {
        for (int b = a + 1; b < 9; ++b) {
            long diff = 0;
            for (int y = 0; y < 100; ++y)
                for (int x = 0; x < 100; ++x)
                    for (int c = 0; c < 3; ++c)
                        diff += std::abs(img.At(a % 3 * 100 + x, a / 3 * 100 + y)[c] -
                                         img.At(b % 3 * 100 + x, b / 3 * 100 + y)[c]);
            // 30000 is 100 x 100 pixels times three channels, so the squares must differ by more
            // than 20 levels per channel on average, a total above 600000.
            EXPECT_GT(diff / 30000.0, 20.0) << a << " and " << b;
        }
    }
}

// Mean colour difference between column (or row) i and the next one, wrapping round.
double StepDifference(const Image& img, int i, bool columns) {
    // Valid only for 512 x 512 tiles, which the caller asserts first. With i = 511 the next line
    // is number 0, which is the step across the wrap.
    long sum = 0;
    for (int k = 0; k < 512; ++k) {
        const uint8_t* a = columns ? img.At(i, k) : img.At(k, i);
        const uint8_t* b = columns ? img.At((i + 1) % 512, k) : img.At(k, (i + 1) % 512);
        for (int c = 0; c < 3; ++c)
            sum += std::abs(a[c] - b[c]);
    }
    // Divided by the pixels but not by the channels: a step of 10 in each of the three channels
    // gives 30. The caller only compares these values with each other, so the scale does not
    // matter.
    return sum / 512.0;
}

TEST(Pictures, BackgroundTilesAreSeamless) {
    // Across the wrap, the last column meets the first as smoothly as neighbours inside do.
    for (const char* f : {"gfx/backstars.tga", "gfx/memory/back.tga", "gfx/musicgame/bkzik.tga",
                          "gfx/sliceg/backslice.tga", "gfx/blocgame/bcks.tga"}) {
        const Image img = Load(f);
        ASSERT_EQ(img.w, 512);
        ASSERT_EQ(img.h, 512);
        for (bool columns : {true, false}) {
            // Sums the 511 steps inside the tile, 0 to 510, leaving out the wrap so that a visible
            // seam cannot raise the average it is measured against.
            double total = 0;
            for (int i = 0; i < 511; ++i)
                total += StepDifference(img, i, columns);
            // The limit is relative, so a busy tile may have a larger step at its edge than a
            // smooth one: with an inner average of 4, the wrap may reach 6.
            EXPECT_LE(StepDifference(img, 511, columns), 1.5 * total / 511)
                << f << (columns ? " left and right edges" : " top and bottom edges");
        }
    }
}

} // namespace

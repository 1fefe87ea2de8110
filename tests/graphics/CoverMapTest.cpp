// The cover map and the pieces a draw is cut into: every texel that is not empty is drawn exactly
// once, an opaque piece holds only opaque texels, and nothing outside the rectangle is drawn.
#include "graphics/CoverMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {
// An RGBA picture with an alpha function; the colours do not matter here.
struct AlphaPicture {
    int width;
    int height;
    // Four bytes a texel, alpha last, rows packed without padding.
    std::vector<uint8_t> rgba;
    // No range check: x and y must lie inside the picture. In a picture 10 wide, texel 4,2 has its
    // alpha at (2 * 10 + 4) * 4 + 3 = 99.
    uint8_t Alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// Only the alpha bytes are set from alpha(x, y); the colours stay zero.
template <typename F> AlphaPicture MakePicture(int w, int h, F alpha) {
    AlphaPicture p{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 0)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            p.rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = alpha(x, y);
        }
    }
    return p;
}

// A disc, opaque inside, with a soft rim and empty corners, like an animal on a transparent field.
AlphaPicture Disc(int w, int h) {
    return MakePicture(w, h, [&](int x, int y) {
        const double dx = x - w / 2.0, dy = y - h / 2.0;
        // The radius is two fifths of the shorter side: 64 for a 160 x 160 picture, centred on
        // 80,80. The soft rim is 3 texels wide.
        const double d = std::sqrt(dx * dx + dy * dy), r = std::min(w, h) / 2.5;
        return static_cast<uint8_t>(d < r ? 255 : d < r + 3 ? 100 : 0);
    });
}

// Random blobs of every kind of cover.
AlphaPicture Speckled(int w, int h, unsigned seed) {
    // The same seed gives the same picture on any platform, so a failing seed can be run again.
    std::mt19937 random(seed);
    // Blocks of 7 x 7 texels, counts rounded up so that the cut ones at the edges have an entry:
    // 98 wide gives 14, 99 gives 15. As 7 is no multiple of the 4-texel cell, many block edges
    // fall inside cells.
    std::vector<uint8_t> block(static_cast<size_t>((w + 6) / 7) * ((h + 6) / 7));
    for (uint8_t& b : block) {
        // Empty is listed twice, so about half the blocks are empty, a quarter opaque and a
        // quarter translucent.
        b = std::array<uint8_t, 4>{0, 0, 255, 40}[random() % 4];
    }
    return MakePicture(w, h, [&](int x, int y) {
        const uint8_t a = block[static_cast<size_t>(y / 7) * ((w + 6) / 7) + x / 7];
        // About one texel in 53 gets alpha 128 whatever its block, so an otherwise empty or opaque
        // area can hold a single texel that must not be missed.
        return static_cast<uint8_t>((x * 31 + y * 17) % 53 == 0 ? 128 : a);
    });
}

// Checks the pieces of one rectangle against the picture, texel by texel.
void CheckPieces(const AlphaPicture& p, int left, int top, int right, int bottom) {
    // The rectangle must be non-empty and inside the picture, or CoverPiecesOf refuses it. A
    // failing ASSERT ends only this helper; the calling test goes on with its next rectangle.
    SCOPED_TRACE(testing::Message()
                 << "rectangle " << left << "," << top << " - " << right << "," << bottom);
    const CoverMap map = MapCover(p.rgba.data(), p.width, p.height, p.width);
    std::vector<CoverPiece> pieces;
    ASSERT_TRUE(CoverPiecesOf(map, left, top, right, bottom, pieces));
    // Counts how often the pieces cover a texel.
    std::vector<int> drawn(static_cast<size_t>(p.width) * p.height, 0);
    for (const CoverPiece& piece : pieces) {
        // These checks come before the counting because they keep the indices into `drawn` within
        // range.
        ASSERT_LT(piece.left, piece.right);
        ASSERT_LT(piece.top, piece.bottom);
        ASSERT_GE(piece.left, left);
        ASSERT_GE(piece.top, top);
        ASSERT_LE(piece.right, right);
        ASSERT_LE(piece.bottom, bottom);
        for (int y = piece.top; y < piece.bottom; ++y) {
            for (int x = piece.left; x < piece.right; ++x) {
                ++drawn[static_cast<size_t>(y) * p.width + x];
                if (piece.opaque) {
                    ASSERT_EQ(p.Alpha(x, y), 255) << "opaque piece over texel " << x << "," << y;
                }
            }
        }
    }
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // An empty texel may be drawn once or not at all, since a piece may take in empty
            // texels beside covered ones.
            const int times = drawn[static_cast<size_t>(y) * p.width + x];
            ASSERT_LE(times, 1) << "texel " << x << "," << y << " drawn twice";
            if (p.Alpha(x, y) != 0) {
                ASSERT_EQ(times, 1) << "texel " << x << "," << y << " left out";
            }
        }
    }
}

long Area(const std::vector<CoverPiece>& pieces, bool opaque) {
    long area = 0;
    for (const CoverPiece& p : pieces) {
        // Widened to long before the multiplication, so the product is not computed in int.
        area += p.opaque == opaque ? long{p.right - p.left} * (p.bottom - p.top) : 0;
    }
    return area;
}
} // namespace

TEST(CoverMap, CellsAreEmptyPartialOrOpaqueAndTheLastOnesClippedToThePicture) {
    // 10 x 6: columns 0-3 empty, 4-7 opaque, 8-9 opaque but in a cell cut by the picture's edge.
    const AlphaPicture p = MakePicture(10, 6, [](int x, int y) {
        // The first test wins, so columns 0-3 stay empty in row 5 too. Only columns 4-7 of row 5
        // get alpha 7.
        return static_cast<uint8_t>(x < 4 ? 0 : (y == 5 && x < 8) ? 7 : 255);
    });
    const CoverMap map = MapCover(p.rgba.data(), 10, 6, 10);
    // Cells are 4 texels wide and high, and counts round up: 10 texels make 3 columns and 6 make 2
    // rows.
    ASSERT_EQ(map.columns, 3);
    ASSERT_EQ(map.rows, 2);
    // Cells are listed row by row. The middle cell of the second row is opaque in row 4 but has
    // alpha 7 in row 5, which makes it partial. The cut cells at the right are judged by the
    // texels they really have.
    const std::vector<CellCover> expected = {CellCover::Empty,   CellCover::Opaque,
                                             CellCover::Opaque,  CellCover::Empty,
                                             CellCover::Partial, CellCover::Opaque};
    EXPECT_EQ(map.cells, expected);
}

TEST(CoverMap, PiecesDrawEveryCoveredTexelOnceAndOpaquePiecesOnlyOpaqueTexels) {
    const AlphaPicture disc = Disc(150, 121);
    // The single corner texel and the last strip, rows 0-8, hold nothing but empty texels and must
    // still be accepted. The column at x = 75 runs from the opaque middle through the rim, rows
    // 109-111, into the empty part.
    for (const auto& r : std::vector<std::array<int, 4>>{{0, 0, 150, 121},
                                                         {3, 5, 147, 118},
                                                         {0, 0, 1, 1},
                                                         {75, 60, 76, 121},
                                                         {10, 0, 141, 9}}) {
        CheckPieces(disc, r[0], r[1], r[2], r[3]);
    }
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Sizes run from 98 x 63 to 117 x 101, so the last column and row of cells are cut at
        // different places.
        const AlphaPicture speckled = Speckled(97 + seed, 61 + 2 * seed, seed);
        std::mt19937 random(seed);
        for (int i = 0; i < 5; ++i) {
            const int l = static_cast<int>(random() % (speckled.width - 1));
            const int t = static_cast<int>(random() % (speckled.height - 1));
            // Gives a right edge from l + 1 up to the picture's width, so the rectangle has at
            // least one column and stays inside. With width 98 and l = 96, r is 97 or 98.
            const int r = l + 1 + static_cast<int>(random() % (speckled.width - l));
            const int b = t + 1 + static_cast<int>(random() % (speckled.height - t));
            CheckPieces(speckled, l, t, r, b);
        }
    }
}

TEST(CoverMap, AnOpaqueMiddleIsCopiedAndEmptyCornersAreLeftOut) {
    const AlphaPicture disc = Disc(160, 160);
    const CoverMap map = MapCover(disc.rgba.data(), 160, 160, 160);
    std::vector<CoverPiece> pieces;
    ASSERT_TRUE(CoverPiecesOf(map, 0, 0, 160, 160, pieces));
    // The disc covers about half of its square: the pieces keep well under the whole square, and
    // its middle is in a piece copied without blending.
    EXPECT_LT(Area(pieces, false) + Area(pieces, true), 160L * 160 * 3 / 4);
    EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(), [](const CoverPiece& p) {
        // Looks for an opaque piece that holds the disc's centre texel, 80,80.
        return p.opaque && p.left <= 80 && p.right > 80 && p.top <= 80 && p.bottom > 80;
    }));
}

TEST(CoverMap, ARectangleNotWhollyInsideThePictureHasNoPieces) {
    const AlphaPicture disc = Disc(40, 30);
    const CoverMap map = MapCover(disc.rgba.data(), 40, 30, 40);
    std::vector<CoverPiece> pieces;
    // The first four reach one texel past one side of the picture; the last lies inside but has no
    // width.
    for (const auto& r : std::vector<std::array<int, 4>>{
             {-1, 0, 40, 30}, {0, -1, 40, 30}, {0, 0, 41, 30}, {0, 0, 40, 31}, {5, 5, 5, 9}}) {
        // A leftover piece, so that the check for an empty list proves a refusal clears it.
        pieces.push_back({0, 0, 1, 1, false});
        EXPECT_FALSE(CoverPiecesOf(map, r[0], r[1], r[2], r[3], pieces));
        EXPECT_TRUE(pieces.empty());
    }
    // A map made from no picture has no room even for a single texel.
    EXPECT_FALSE(CoverPiecesOf(CoverMap(), 0, 0, 1, 1, pieces));
}

TEST(CoverMap, TheCacheCutsARectangleOnceAndKeepsGivingTheSamePieces) {
    const AlphaPicture disc = Disc(200, 100);
    const CoverMap map = MapCover(disc.rgba.data(), 200, 100, 200);
    CoverPieceCache cache;
    const std::vector<CoverPiece>* first = cache.PiecesOf(map, 0, 0, 200, 100);
    ASSERT_NE(first, nullptr);
    std::vector<CoverPiece> expected;
    ASSERT_TRUE(CoverPiecesOf(map, 0, 0, 200, 100, expected));
    ASSERT_EQ(first->size(), expected.size());
    // The same address shows that the stored pieces are handed out again.
    EXPECT_EQ(cache.PiecesOf(map, 0, 0, 200, 100), first);
    // One texel too wide: a refused rectangle gives a null pointer instead of an empty list.
    EXPECT_EQ(cache.PiecesOf(map, 0, 0, 201, 100), nullptr);
    // Many more rectangles than the cache keeps: each still gets its own right pieces.
    for (int i = 0; i < 200; ++i) {
        // Left edges 0 to 99 give 100 different rectangles, and the second hundred rounds ask for
        // them again. `got` is compared before the next call, as the cache may then have to make
        // room.
        const std::vector<CoverPiece>* got = cache.PiecesOf(map, i % 100, 0, 100 + i % 100, 50);
        ASSERT_NE(got, nullptr);
        ASSERT_TRUE(CoverPiecesOf(map, i % 100, 0, 100 + i % 100, 50, expected));
        // Equal sizes are required first, so the loop can index both lists.
        ASSERT_EQ(got->size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ((*got)[k].left, expected[k].left);
            EXPECT_EQ((*got)[k].bottom, expected[k].bottom);
            EXPECT_EQ((*got)[k].opaque, expected[k].opaque);
        }
    }
}

namespace {
// The largest opaque piece holds only opaque texels, lies inside the rectangle, and no opaque
// rectangle of whole cells in it is larger: checked against every cell-aligned rectangle.
TEST(LargestOpaquePiece, IsOpaqueInsideTheRectangleAndAsLargeAsAny) {
    const AlphaPicture disc = Disc(40, 28);
    const CoverMap map = MapCover(disc.rgba.data(), disc.width, disc.height, disc.width);
    // The second rectangle's edges all fall between cell boundaries; the third takes in only part
    // of the disc.
    const std::array<std::array<int, 4>, 3> rects = {
        {{0, 0, 40, 28}, {6, 3, 33, 25}, {20, 0, 40, 10}}};
    for (const auto& r : rects) {
        const CoverPiece p = LargestOpaquePiece(map, r[0], r[1], r[2], r[3]);
        // An empty result would pass the loops below without checking a texel, so it stops the
        // test.
        ASSERT_GT(p.right, p.left) << r[0] << "," << r[1];
        EXPECT_TRUE(p.left >= r[0] && p.top >= r[1] && p.right <= r[2] && p.bottom <= r[3]);
        for (int y = p.top; y < p.bottom; ++y) {
            for (int x = p.left; x < p.right; ++x) {
                ASSERT_EQ(disc.Alpha(x, y), 255) << x << "," << y;
            }
        }
        const long area = static_cast<long>(p.right - p.left) * (p.bottom - p.top);
        // Starts at the cell boundary at or before the rectangle's top: a top of 3 starts at 0 and
        // is then clipped back to 3. Bottom and right edges tried are cell boundaries that do not
        // pass the rectangle, such as 24 for a bottom of 25.
        for (int t = r[1] / kCoverCell * kCoverCell; t < r[3]; t += kCoverCell) {
            for (int b = t + kCoverCell; b <= r[3]; b += kCoverCell) {
                for (int l = r[0] / kCoverCell * kCoverCell; l < r[2]; l += kCoverCell) {
                    for (int rr = l + kCoverCell; rr <= r[2]; rr += kCoverCell) {
                        // A cell-aligned rectangle, clipped to the one asked about.
                        const int ct = std::max(t, r[1]), cl = std::max(l, r[0]);
                        bool opaque = true;
                        // Judges by the picture's own alpha and not by the map, so a wrong map
                        // cannot hide a wrong answer. Both loops stop at the first texel that is
                        // not opaque.
                        for (int y = ct; y < b && opaque; ++y) {
                            for (int x = cl; x < rr && opaque; ++x) {
                                opaque = disc.Alpha(x, y) == 255;
                            }
                        }
                        if (opaque) {
                            EXPECT_LE(static_cast<long>(rr - cl) * (b - ct), area);
                        }
                    }
                }
            }
        }
    }
    // The picture is 40 wide, so a right edge of 41 is refused, which shows as a piece whose right
    // edge is 0.
    EXPECT_EQ(LargestOpaquePiece(map, 0, 0, 41, 28).right, 0) << "outside the picture";
}
} // namespace

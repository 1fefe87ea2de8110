// The screen around opaque rectangles: every pixel outside the holes is in exactly one rectangle,
// no pixel of a hole is in any.
#include "graphics/ScreenBands.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
struct BandsCase {
    const char* name;
    std::vector<ScreenRect> holes;
};

TEST(RectanglesAround, CoverTheScreenOutsideTheHolesOnce) {
    constexpr int kWidth = 64, kHeight = 48;
    const std::vector<BandsCase> cases = {
        {"none", {}},
        {"one inside", {{10, 8, 30, 20}}},
        {"overlapping", {{10, 8, 30, 20}, {20, 14, 40, 30}}},
        {"side by side", {{0, 0, 20, 10}, {20, 0, 40, 10}}},
        {"one within another", {{10, 8, 40, 20}, {15, 10, 20, 16}}},
        {"past the edges", {{-5, -5, 10, 10}, {50, 40, 80, 60}}},
        {"whole screen", {{0, 0, kWidth, kHeight}}},
        {"empty", {{10, 10, 10, 20}}},
    };
    for (const BandsCase& c : cases) {
        std::vector<int> count(kWidth * kHeight, 0);
        const std::vector<ScreenRect> rects = RectanglesAround(kWidth, kHeight, c.holes);
        for (const ScreenRect& r : rects) {
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << c.name;
                    ++count[y * kWidth + x];
                }
            }
        }
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                bool inHole = false;
                for (const ScreenRect& h : c.holes) {
                    inHole = inHole || (x >= h.left && x < h.right && y >= h.top && y < h.bottom);
                }
                ASSERT_EQ(count[y * kWidth + x], inHole ? 0 : 1) << c.name << " " << x << "," << y;
            }
        }
    }
    // The bands beside one hole are joined where they have the same sides: left, right, above
    // and below.
    EXPECT_EQ(RectanglesAround(kWidth, kHeight, {{10, 8, 30, 20}}).size(), 4u);
}
} // namespace

// The frame enlarged by a whole number on the processor, and when the software renderer's frames
// go to the window that way instead of through the GL driver's blit.
#include "platform/video/WholeScale.h"
#include "platform/video/SharedMemoryPresent.h"

#include <gtest/gtest.h>
#include <vector>

namespace {
// The size shown for a 640 x 480 frame and the scale expected for it; 0 means that no single whole
// number fits both sides exactly.
struct Factor {
    int shownW, shownH, factor;
};

class WholeFactor : public ::testing::TestWithParam<Factor> {};

TEST_P(WholeFactor, IsTheSameWholeNumberBothWays) {
    const Factor& f = GetParam();
    EXPECT_EQ(WholeScaleFactor(640, 480, f.shownW, f.shownH), f.factor);
}

// 1440 x 1080 is 2.25 times the frame both ways, and 1280 x 480 is 2 across but 1 down, so both
// expect 0.
INSTANTIATE_TEST_SUITE_P(Sizes, WholeFactor,
                         ::testing::Values(Factor{640, 480, 1}, Factor{1280, 960, 2},
                                           Factor{1920, 1440, 3}, Factor{1440, 1080, 0},
                                           Factor{1280, 480, 0}, Factor{960, 720, 0},
                                           Factor{0, 0, 0}));

// The window pixel at x, y as a nearest-pixel blit of the bottom-up frame shows it.
uint32_t NearestPixel(const std::vector<uint32_t>& frame, int frameW, int frameH, int factor,
                      int left, int top, int x, int y) {
    const int fx = x - left, fy = y - top;
    // The signs are tested before any division: -1 / 2 is 0 in C++, so a bar pixel just left of
    // the frame would pass for column 0.
    if (fx < 0 || fy < 0 || fx >= frameW * factor || fy >= frameH * factor) {
        return 0;
    }
    // The frame's last row is shown first: with 3 rows at factor 2, fy 0 and 1 take row 2, and fy
    // 4 and 5 take row 0.
    return frame[static_cast<size_t>(frameH - 1 - fy / factor) * frameW + fx / factor];
}

TEST(EnlargeFrameWhole, MatchesANearestPixelBlitWithBlackBars) {
    const int frameW = 5, frameH = 3;
    std::vector<uint32_t> frame(frameW * frameH);
    for (size_t i = 0; i < frame.size(); ++i) {
        // Each pixel gets its own value, and the top byte stays 0xff, so none equals a bar's 0 or
        // the fill below.
        frame[i] = 0xff000000u | static_cast<uint32_t>(i * 0x010203 + 7);
    }
    for (int factor : {1, 2, 3}) {
        // The spare 4 columns and 6 rows leave bars of 2 and 3 pixels on each side. At factor 2
        // the image is 14 x 12 with a stride of 17, so taking the width for the stride shows.
        const int outW = frameW * factor + 4, outH = frameH * factor + 6, stride = outW + 3;
        const int left = 2, top = 3;
        // The fill is neither a bar nor a frame pixel, so a pixel left unwritten fails the
        // comparison.
        std::vector<uint32_t> out(static_cast<size_t>(stride) * outH, 0xdeadbeefu);
        EnlargeFrameWhole(frame.data(), frameW, frameH, factor, out.data(), outW, outH, stride,
                          left, top);
        for (int y = 0; y < outH; ++y) {
            for (int x = 0; x < outW; ++x) {
                ASSERT_EQ(out[static_cast<size_t>(y) * stride + x],
                          NearestPixel(frame, frameW, frameH, factor, left, top, x, y))
                    << "factor " << factor << " at " << x << "," << y;
            }
            // Past the row's end the image is left alone.
            EXPECT_EQ(out[static_cast<size_t>(y) * stride + outW], 0xdeadbeefu);
        }
    }
}

struct Choice {
    bool headless, software;
    int drawableW, drawableH;
    bool shared;
};

// GoogleTest prints a failing parameter through this overload, found by its argument's type.
void PrintTo(const Choice& c, std::ostream* out) {
    *out << (c.headless ? "headless " : "") << (c.software ? "software " : "gpu ") << c.drawableW
         << "x" << c.drawableH;
}

class SharedMemoryChoice : public ::testing::TestWithParam<Choice> {};

TEST_P(SharedMemoryChoice, OnlyARealWindowOnASoftwareRenderer) {
    const Choice& c = GetParam();
    EXPECT_EQ(ShouldPresentThroughSharedMemory(c.headless, c.software, 640, 480, c.drawableW,
                                               c.drawableH),
              c.shared);
}

// A whole scale is not required: 1024 x 768 is 1.6 times the frame and still expects true.
INSTANTIATE_TEST_SUITE_P(
    Windows, SharedMemoryChoice,
    ::testing::Values(Choice{false, true, 1280, 1024, true}, Choice{false, true, 1280, 960, true},
                      Choice{false, true, 640, 480, true}, Choice{false, true, 1920, 1080, true},
                      Choice{false, true, 1024, 768, true}, Choice{false, false, 1920, 1080, false},
                      Choice{false, false, 1280, 1024, false},
                      Choice{true, true, 1280, 1024, false}));
} // namespace

// The 640 x 480 frame scaled into windows of any size, its aspect kept.
#include "platform/FrameBuffer.h"

#include <gtest/gtest.h>

namespace {
struct Fit {
    int windowW, windowH;
    int x, y, w, h;
};

void PrintTo(const Fit& f, std::ostream* out) { *out << f.windowW << "x" << f.windowH; }

class FrameScaling : public ::testing::TestWithParam<Fit> {};

TEST_P(FrameScaling, KeepsTheAspectWithCentredBars) {
    const Fit& f = GetParam();
    int x, y, w, h;
    FrameBuffer_ViewportInWindow(f.windowW, f.windowH, &x, &y, &w, &h);
    EXPECT_EQ(x, f.x);
    EXPECT_EQ(y, f.y);
    EXPECT_EQ(w, f.w);
    EXPECT_EQ(h, f.h);
}

INSTANTIATE_TEST_SUITE_P(Windows, FrameScaling,
                         ::testing::Values(Fit{640, 480, 0, 0, 640, 480},
                                           Fit{1280, 720, 160, 0, 960, 720},
                                           Fit{1920, 1080, 240, 0, 1440, 1080},
                                           Fit{800, 1000, 0, 200, 800, 600},
                                           Fit{1280, 1024, 0, 32, 1280, 960}));
} // namespace

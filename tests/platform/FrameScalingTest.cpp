// The 640 x 480 frame scaled into windows of any size, its aspect kept; the filter for the scale
// and the software renderer's threads for the size shown.
#include "platform/video/FrameBuffer.h"
#include "platform/video/PresentScale.h"
#include "platform/video/RendererThreads.h"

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

struct Scale {
    int shownW, shownH;
    GLenum filter;
};

void PrintTo(const Scale& s, std::ostream* out) { *out << s.shownW << "x" << s.shownH; }

class PresentFilter : public ::testing::TestWithParam<Scale> {};

// A whole-number scale copies each frame pixel into a square of window pixels; any other blends.
TEST_P(PresentFilter, NearestOnlyAtAWholeNumberScale) {
    const Scale& s = GetParam();
    EXPECT_EQ(PresentFilterFor(640, 480, s.shownW, s.shownH), s.filter);
}

INSTANTIATE_TEST_SUITE_P(Scales, PresentFilter,
                         ::testing::Values(Scale{640, 480, GL_NEAREST},
                                           Scale{1280, 960, GL_NEAREST},
                                           Scale{1920, 1440, GL_NEAREST},
                                           Scale{1366, 1024, GL_LINEAR}, Scale{960, 720, GL_LINEAR},
                                           Scale{1280, 480, GL_LINEAR},
                                           Scale{320, 240, GL_LINEAR}));

struct Threads {
    int width, height, threads;
};

void PrintTo(const Threads& t, std::ostream* out) { *out << t.width << "x" << t.height; }

class RendererThreadCount : public ::testing::TestWithParam<Threads> {};

// None up to the 640 x 480 frame, one drawing thread up to 1280 x 1024, one more per further 1280 x
// 1024 pixels, four at most.
TEST_P(RendererThreadCount, GrowsWithThePixelsShown) {
    const Threads& t = GetParam();
    EXPECT_EQ(SoftwareRendererThreadsFor(t.width, t.height), t.threads);
}

INSTANTIATE_TEST_SUITE_P(Screens, RendererThreadCount,
                         ::testing::Values(Threads{640, 480, 0}, Threads{641, 480, 1},
                                           Threads{1280, 1024, 1}, Threads{1920, 1080, 2},
                                           Threads{2560, 1440, 3}, Threads{3840, 2160, 4},
                                           Threads{7680, 4320, 4}, Threads{0, 0, 0}));

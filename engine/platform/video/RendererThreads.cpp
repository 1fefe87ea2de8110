// The software renderer's thread count: a small frame spread over every core costs more in
// waking threads than it saves, and the 640 x 480 frame is cheapest drawn on the calling thread.
#include "platform/video/RendererThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
// Up to the 640 x 480 frame, drawing on the program's own thread saves handing each frame over.
constexpr long kFramePixels = 640L * 480;
constexpr long kPixelsPerThread = 1280L * 1024;
constexpr int kMostThreads = 4;
} // namespace

int SoftwareRendererThreadsFor(int width, int height) {
    const long pixels = std::max(1L, static_cast<long>(width) * height);
    if (pixels <= kFramePixels) {
        return 0;
    }
    return static_cast<int>(std::min<long>(kMostThreads, 1 + (pixels - 1) / kPixelsPerThread));
}

void LimitSoftwareRendererThreads(int width, int height) {
    setenv("LP_NUM_THREADS", std::to_string(SoftwareRendererThreadsFor(width, height)).c_str(), 0);
}

// The software renderer's thread count: a small frame spread over every core costs more in
// waking threads than it saves.
#include "platform/RendererThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {
constexpr long kPixelsPerThread = 1280L * 1024;
constexpr int kMostThreads = 4;
} // namespace

int SoftwareRendererThreadsFor(int width, int height) {
    const long pixels = std::max(1L, static_cast<long>(width) * height);
    return static_cast<int>(std::min<long>(kMostThreads, 1 + (pixels - 1) / kPixelsPerThread));
}

void LimitSoftwareRendererThreads(int width, int height) {
    setenv("LP_NUM_THREADS", std::to_string(SoftwareRendererThreadsFor(width, height)).c_str(), 0);
}

// Benchmark: the paced end-of-frame step with nothing drawn, in a 640 x 480 window. Prints the
// frame rate and the processor time used per second of wall time.
#include "graphics/Surface.h"
#include "platform/GameWindow.h"

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main() {
    GameWindow window;
    if (!window.CreateGameWindow(640, 480, 16, true, "bench")) {
        std::fprintf(stderr, "no GL window\n");
        return 1;
    }
    SetView(0, 0, 0, 1, true);
    for (int i = 0; i < 10; ++i) {
        window.PresentFrame(false);
    }
    constexpr int FRAMES = 300;
    const double cpuStart = ProcessorSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    for (int i = 0; i < FRAMES; ++i) {
        window.PresentFrame(false);
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ProcessorSeconds() - cpuStart;
    std::printf("paced loop with nothing to draw: %.1f frames per second, processor time %.1f %% "
                "of one core\n",
                FRAMES / wall, 100 * cpu / wall);
    return 0;
}

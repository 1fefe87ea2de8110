// Benchmark: the floor of presenting frames, the paced end-of-frame step with nothing drawn in an
// SDL + GL window (640 x 480, or full screen with --full-screen) for a number of seconds
// (--seconds N, 5 unless told). Prints the frame rate, the processor time of the whole process
// (every thread) per second of wall time and the peak resident memory.
#include "graphics/Surface.h"
#include "platform/video/GameWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}
} // namespace

int main(int argc, char** argv) {
    bool windowed = true;
    double seconds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full-screen") == 0) {
            windowed = false;
        } else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atof(argv[++i]);
        }
    }
    GameWindow window;
    if (!window.CreateGameWindow(640, 480, 16, windowed, "bench")) {
        std::fprintf(stderr, "no GL window\n");
        return 1;
    }
    SetView(0, 0, 0, 1, true);
    for (int i = 0; i < 10; ++i) {
        window.PresentFrame(false);
    }
    const double cpuStart = ProcessorSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    int frames = 0;
    double wall = 0;
    while (wall < seconds) {
        window.PresentFrame(false);
        ++frames;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    const double cpu = ProcessorSeconds() - cpuStart;
    std::printf("%.1f frames per second, processor %.1f %% of one core, peak memory %.1f MiB\n",
                frames / wall, 100 * cpu / wall, PeakResidentMiB());
    return 0;
}

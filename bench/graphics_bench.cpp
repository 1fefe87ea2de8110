// Benchmark of pictures and drawing: the time to load a 640 x 480 picture (uncompressed and
// run-length encoded), and unpaced frames of a turning 1024 x 1024 tiled background with 50
// sprites, drawn only and, in a real window (an X server), drawn then presented.
#include "graphics/Surface.h"
#include "platform/system/Message.h"
#include "platform/system/RunMode.h"
#include "platform/video/GLState.h"
#include "platform/video/GameWindow.h"

#include <GL/gl.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A 32-bit TGA file of a picture with smooth areas and edges, stored plainly or run-length
// encoded (runs of equal pixels as repeat packets, other pixels as one-pixel raw packets).
std::vector<uint8_t> PictureFile(int w, int h, bool rle) {
    // The fields left at zero mean no identification text, no colour map and an origin of 0, 0.
    // Sizes go low byte first: 640 is 0x280, stored as 0x80, 0x02.
    std::vector<uint8_t> out(18, 0);
    out[2] = rle ? 10 : 2;
    out[12] = w & 0xFF;
    out[13] = static_cast<uint8_t>(w >> 8);
    out[14] = h & 0xFF;
    out[15] = static_cast<uint8_t>(h >> 8);
    out[16] = 32;
    // The low four bits give the alpha depth; the clear origin bits mean rows run from the bottom
    // up.
    out[17] = 8;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Green differs between neighbouring rows, so a run can't pass the end of a row, and
            // the full blue in every seventh column cuts runs to six pixels at most.
            const uint32_t band = static_cast<uint32_t>((x / 40 + y / 30) % 5) * 50;
            pixels.push_back(0xFF000000u | band << 16 | static_cast<uint32_t>(y % 256) << 8 |
                             (x % 7 == 0 ? 255u : 0u));
        }
    }
    // Pixels are held as 0xAARRGGBB, so writing the low byte first gives TGA's order of blue,
    // green, red, alpha.
    const auto put = [&out](uint32_t p) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<uint8_t>(p >> (8 * i)));
        }
    };
    for (size_t i = 0; i < pixels.size();) {
        size_t run = 1;
        // A packet header has seven bits for the run length less one, hence the limit of 128.
        // Without rle the run stays 1 and bare pixels are written.
        while (rle && i + run < pixels.size() && run < 128 && pixels[i + run] == pixels[i]) {
            ++run;
        }
        if (rle) {
            // In row 0 the pixel at x = 0 stands alone and gets header 0; the six equal ones at x
            // = 1 to 6 get 0x80 | 5 = 0x85 and one pixel value.
            out.push_back(static_cast<uint8_t>(run > 1 ? 0x80 | (run - 1) : 0));
        }
        put(pixels[i]);
        i += run;
    }
    return out;
}

std::string WriteTemporary(const std::string& name, const std::vector<uint8_t>& bytes) {
    const char* folder = std::getenv("TMPDIR");
    // The process number keeps benchmarks running at the same time from sharing files. The path is
    // returned even if the file can't be opened; the failure then shows at loading.
    const std::string path = std::string(folder ? folder : "/tmp") + "/pikoro-bench-" +
                             std::to_string(getpid()) + "-" + name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

// Loads the file `rounds` times into fresh surfaces; prints the median and best times.
void BenchLoad(const char* label, const std::string& path, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        Surface* s = new Surface;
        const bool loaded = s->Load(path.c_str());
        // GL may still have work queued when Load returns; waiting for it puts that work into the
        // measured time. Deleting the surface comes after the clock is read.
        glFinish();
        times.push_back(MillisecondsSince(start));
        delete s;
        if (!loaded) {
            std::printf("%s: load failed\n", label);
            return;
        }
    }
    // With 30 rounds the median is entry 15, the upper of the two middle ones. At least one round
    // is needed for the vector to have a front.
    std::sort(times.begin(), times.end());
    std::printf("load 640 x 480 picture, %s: median %.2f ms, best %.2f ms (%d loads)\n", label,
                times[times.size() / 2], times.front(), rounds);
}

// One frame: the turning background and 50 turning, pulsing, fading sprites.
void DrawFrame(Surface& background, Surface& sprite, int frame) {
    SetView(0, 0, 0, 1, true);
    // The offsets centre the square in the window: (640 - 1024) / 2 = -192 and (480 - 1024) / 2 =
    // -272.
    background.DrawTiledRotated(-192, -272, 1024, 1024, 8, frame * 0.25f);
    for (int i = 0; i < 50; ++i) {
        const int16_t x = static_cast<int16_t>((i * 97 + frame * 3) % 600);
        const int16_t y = static_cast<int16_t>((i * 53 + frame) % 440);
        // Place and angle depend on the frame number alone, not on the clock, so repeated runs
        // draw the same frames. The last two values are fixed per sprite: 1, 1.5 or 2, and 0.40 to
        // 0.89.
        sprite.DrawSprite(0, 0, 64, 64, x, y, static_cast<float>((i * 15 + frame) % 360),
                          1.0f + 0.5f * static_cast<float>(i % 3), 0.4f + 0.01f * (i % 60));
    }
    ResetView();
}
} // namespace

int main() {
    // The final 0 keeps a driver already set in the environment, which is how a real window is
    // chosen. It must come before the window starts SDL video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SetMessagesToStandardError(true);
    SetDeterministic(true);
    GameWindow window;
    if (!window.CreateGameWindow(640, 480, 16, true, "graphics benchmark")) {
        std::fprintf(stderr, "bench_graphics: no GL context\n");
        return 1;
    }
    window.SetTextureRectangleUse(false);
    SetTextureFiltering(true);
    SetClearColor(0, 0, 0, 1);

    const std::string plain = WriteTemporary("plain.tga", PictureFile(640, 480, false));
    const std::string rle = WriteTemporary("rle.tga", PictureFile(640, 480, true));
    const std::string tile = WriteTemporary("tile.tga", PictureFile(128, 128, false));
    const std::string sprite = WriteTemporary("sprite.tga", PictureFile(64, 64, true));
    BenchLoad("uncompressed", plain, 30);
    BenchLoad("run-length encoded", rle, 30);

    Surface background, animal;
    background.SetRepeat(true);
    if (!background.Load(tile.c_str()) || !animal.Load(sprite.c_str())) {
        return 1;
    }
    const int frames = 300;
    // Offscreen, presenting copies nothing anywhere: that figure would only repeat "drawn only".
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool realWindow = driver != nullptr && std::strcmp(driver, "offscreen") != 0;
    for (const bool present : {false, true}) {
        if (present && !realWindow) {
            std::printf("drawn and presented: not measured offscreen (make bench measures it in an "
                        "X window under Xvfb)\n");
            continue;
        }
        // One frame is drawn and finished before the clock starts, so first-use work and leftovers
        // of the previous pass stay out of the figure.
        DrawFrame(background, animal, 0);
        glFinish();
        const Clock::time_point start = Clock::now();
        for (int f = 0; f < frames; ++f) {
            DrawFrame(background, animal, f);
            if (present) {
                window.PresentFrame(false);
            } else {
                // Nothing is presented here, so waiting for GL ends the frame; otherwise the loop
                // could time only the queueing of commands.
                glFinish();
            }
        }
        glFinish();
        const double ms = MillisecondsSince(start);
        std::printf("frame of a turning 1024 x 1024 tiled background and 50 sprites, %s: "
                    "%.0f frames per second (%.2f ms a frame, %d frames, unpaced)\n",
                    present ? "drawn and presented" : "drawn only", frames * 1000.0 / ms,
                    ms / frames, frames);
    }
    for (const std::string& path : {plain, rle, tile, sprite}) {
        std::remove(path.c_str());
    }
    return 0;
}

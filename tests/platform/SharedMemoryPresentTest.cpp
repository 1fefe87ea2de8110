// Full screen at twice the frame's size on the software renderer: the frame reaches the X window
// through a shared-memory image, each frame pixel a 2 x 2 square with black bars above and below.
#include "platform/SharedMemoryPresent.h"
#include "platform/FrameBuffer.h"
#include "platform/GameWindow.h"
#include "support/Replay.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

// After the test framework: X's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

// Paints the frame in coloured bands, so that any flip, offset or channel swap shows.
void PaintBands() {
    glEnable(GL_SCISSOR_TEST);
    const float colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0.5f, 0.25f}};
    for (int band = 0; band < 4; ++band) {
        glScissor(band * 37, band * 101, kFrameWidth - band * 37, kFrameHeight - band * 101);
        glClearColor(colours[band][0], colours[band][1], colours[band][2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

TEST(SharedMemoryPresent, ShowsTheFrameTwiceAsLargeOnTheScreen) {
    replay::XServer x("1280x1024x24");
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    GameWindow window;
    ASSERT_TRUE(window.CreateGameWindow(kFrameWidth, kFrameHeight, 32, false, "test"));
    PaintBands();
    std::vector<uint8_t> frame(kFrameWidth * kFrameHeight * 4);
    ASSERT_TRUE(FrameBuffer_Read(frame.data()));
    window.PresentFrame(false);
    EXPECT_TRUE(HasPresentedThroughSharedMemory());

    Display* display = XOpenDisplay(x.Display().c_str());
    ASSERT_NE(display, nullptr);
    XImage* shown = XGetImage(display, DefaultRootWindow(display), 0, 0, kScreenWidth,
                              kScreenHeight, AllPlanes, ZPixmap);
    ASSERT_NE(shown, nullptr);
    const int top = (kScreenHeight - 2 * kFrameHeight) / 2;
    int wrong = 0;
    for (int y = 0; y < kScreenHeight && wrong < 10; ++y) {
        for (int column = 0; column < kScreenWidth; ++column) {
            const unsigned long pixel = XGetPixel(shown, column, y) & 0xffffff;
            unsigned long expected = 0;
            const int row = (y - top) / 2;
            if (y >= top && row < kFrameHeight) {
                const uint8_t* p =
                    &frame[(static_cast<size_t>(row) * kFrameWidth + column / 2) * 4];
                expected = (static_cast<unsigned long>(p[0]) << 16) | (p[1] << 8) | p[2];
            }
            if (pixel != expected) {
                ADD_FAILURE() << "at " << column << "," << y << ": " << std::hex << pixel
                              << " instead of " << expected;
                ++wrong;
                break;
            }
        }
    }
    XDestroyImage(shown);
    XCloseDisplay(display);
}
} // namespace

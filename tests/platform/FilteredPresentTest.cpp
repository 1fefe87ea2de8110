// Full screen at 1920 x 1080 on the software renderer: the frame reaches the X window through a
// shared-memory image, enlarged on the processor by 2.25 and filtered, the same picture as the GL
// driver's linear-filtered blit shows, between black bars left and right.
#include "platform/video/FrameBuffer.h"
#include "platform/video/GameWindow.h"
#include "platform/video/SharedMemoryPresent.h"
#include "platform/video/WindowState.h"
#include "support/Replay.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

// After the test framework: X's macros (None, Bool) would clash with its names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
// The frame is shown 1440 x 1080, centred.
constexpr int kLeft = (kScreenWidth - kFrameWidth * kScreenHeight / kFrameHeight) / 2;
// How far a channel may stray from the driver's blit: both mix the same four pixels, each with
// weights of its own rounding.
constexpr int kTolerance = 6;

// Paints the frame in coloured bands with sharp edges, which a blocky enlargement shows as steps
// a filtered one does not, and a pixel-wide stripe, which a shift of a pixel shows.
void PaintBands() {
    glEnable(GL_SCISSOR_TEST);
    const float colours[5][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0.5f, 0.25f}, {1, 1, 1}};
    const int boxes[5][4] = {{0, 0, kFrameWidth, kFrameHeight},
                             {37, 101, 603, 379},
                             {74, 202, 566, 278},
                             {111, 303, 529, 177},
                             {321, 0, 1, kFrameHeight}};
    for (int band = 0; band < 5; ++band) {
        glScissor(boxes[band][0], boxes[band][1], boxes[band][2], boxes[band][3]);
        glClearColor(colours[band][0], colours[band][1], colours[band][2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The screen as the X server holds it, 0xRRGGBB a pixel, top row first.
std::vector<unsigned long> Screen(Display* screen) {
    std::vector<unsigned long> pixels;
    XImage* shown = XGetImage(screen, DefaultRootWindow(screen), 0, 0, kScreenWidth, kScreenHeight,
                              AllPlanes, ZPixmap);
    if (shown == nullptr) {
        return pixels;
    }
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            pixels.push_back(XGetPixel(shown, x, y) & 0xffffff);
        }
    }
    XDestroyImage(shown);
    return pixels;
}

// Covers the window in white, so that bars the present leaves out show.
void PaintWindowWhite(Display* screen) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(PlatformWindow(), &info));
    GC gc = XCreateGC(screen, info.info.x11.window, 0, nullptr);
    XSetForeground(screen, gc, 0xffffff);
    XFillRectangle(screen, info.info.x11.window, gc, 0, 0, kScreenWidth, kScreenHeight);
    XFreeGC(screen, gc);
    XSync(screen, False);
}

int Channel(unsigned long pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

TEST(FilteredPresent, ShowsTheSamePictureAsTheDriversFilteredBlitBetweenBlackBars) {
    // Stopped at the very end of the program, after everything that may still talk to it.
    static replay::XServer x("1920x1080x24");
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    static GameWindow window;
    ASSERT_TRUE(window.CreateGameWindow(kFrameWidth, kFrameHeight, 32, false, "test"));
    Display* screen = XOpenDisplay(x.Display().c_str());
    ASSERT_NE(screen, nullptr);

    PaintBands();
    std::vector<uint8_t> frame(kFrameWidth * kFrameHeight * 4);
    ASSERT_TRUE(FrameBuffer_Read(frame.data()));
    FrameBuffer_PresentToWindow(kScreenWidth, kScreenHeight);
    SDL_GL_SwapWindow(PlatformWindow());
    FrameBuffer_BindForDrawing();
    const std::vector<unsigned long> blitted = Screen(screen);

    PaintWindowWhite(screen);
    ASSERT_TRUE(FrameBuffer_Read(frame.data()));
    ASSERT_TRUE(PresentThroughSharedMemory(PlatformWindow(), false, kFrameWidth, kFrameHeight,
                                           kScreenWidth, kScreenHeight));
    const std::vector<unsigned long> enlarged = Screen(screen);
    ASSERT_EQ(blitted.size(), enlarged.size());
    ASSERT_EQ(enlarged.size(), static_cast<size_t>(kScreenWidth) * kScreenHeight);

    int wrong = 0;
    for (int y = 0; y < kScreenHeight && wrong < 10; ++y) {
        for (int column = 0; column < kScreenWidth; ++column) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + column;
            const bool bar = column < kLeft || column >= kScreenWidth - kLeft;
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                worst = std::max(
                    worst, std::abs(Channel(enlarged[at], shift) - Channel(blitted[at], shift)));
            }
            if ((bar && enlarged[at] != 0) || worst > kTolerance) {
                ADD_FAILURE() << "at " << column << "," << y << ": " << std::hex << enlarged[at]
                              << " where the blit shows " << blitted[at];
                ++wrong;
                break;
            }
        }
    }
    XCloseDisplay(screen);
}
} // namespace

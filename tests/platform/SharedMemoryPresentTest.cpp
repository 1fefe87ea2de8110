// Full screen at twice the frame's size on the software renderer: the frame reaches the X window
// through a shared-memory image, each frame pixel a 2 x 2 square with black bars above and below.
// When the system's shared memory fails, nothing is left behind and the frame is shown through GL;
// each new size gets a new image in place of the old, and the last is let go at release and exit.
#include "platform/video/SharedMemoryPresent.h"
#include "platform/video/FrameBuffer.h"
#include "platform/video/GameWindow.h"
#include "platform/video/SharedMemoryCalls.h"
#include "platform/video/WindowState.h"
#include "support/Replay.h"
#include "support/SharedMemorySegments.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

// After the test framework: X's macros (None, Bool) would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {
constexpr int kFrameWidth = 640, kFrameHeight = 480;
constexpr int kScreenWidth = 1280, kScreenHeight = 1024;

// Paints the frame in coloured bands, so that any flip, offset or channel swap shows; bands moved
// right by shift make a frame the screen cannot already show.
void PaintBands(int shift) {
    glEnable(GL_SCISSOR_TEST);
    const float colours[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0.5f, 0.25f}};
    for (int band = 0; band < 4; ++band) {
        glScissor(band * 37 + shift, band * 101, kFrameWidth - band * 37,
                  kFrameHeight - band * 101);
        glClearColor(colours[band][0], colours[band][1], colours[band][2], 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

// The ids of the segments made through the recording calls.
std::vector<int> made;

int CreateRecorded(size_t bytes) {
    const int id = SystemSharedMemoryCalls().create(bytes);
    if (id >= 0) {
        made.push_back(id);
    }
    return id;
}

int CreateNone(size_t) {
    errno = ENOSPC;
    return -1;
}

void* AttachSystem(int id) { return SystemSharedMemoryCalls().attach(id); }

int DetachSystem(const void* address) { return SystemSharedMemoryCalls().detach(address); }

int RemoveSystem(int id) { return SystemSharedMemoryCalls().remove(id); }

void* AttachNone(int) {
    errno = EMFILE;
    return reinterpret_cast<void*>(-1);
}

// How many of the segments made through the recording calls still exist.
int MadeLeft() {
    const auto segments = replay::SharedMemorySegments();
    return static_cast<int>(
        std::count_if(segments.begin(), segments.end(), [](const replay::SharedMemorySegment& s) {
            return std::find(made.begin(), made.end(), s.id) != made.end();
        }));
}

// The system's calls, the segments they make recorded.
const SharedMemoryCalls kRecorded{CreateRecorded, AttachSystem, DetachSystem, RemoveSystem};

// One X server and one full-screen window for every test of this program; each test starts with
// no shared image and the recording calls.
class SharedMemoryPresent : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Stopped at the very end of the program, after everything that may still talk to it.
        static replay::XServer x("1280x1024x24");
        display = x.Display();
        if (display.empty()) {
            return;
        }
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        static GameWindow window;
        game = &window;
        created = window.CreateGameWindow(kFrameWidth, kFrameHeight, 32, false, "test");
    }
    void SetUp() override {
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        ASSERT_TRUE(created);
        ReleaseSharedMemoryPresent();
        made.clear();
        SetSharedMemoryCallsForTesting(&kRecorded);
    }
    void TearDown() override {
        ReleaseSharedMemoryPresent();
        SetSharedMemoryCallsForTesting(nullptr);
    }
    // The banded frame as read back, top row first, in RGBA bytes.
    static std::vector<uint8_t> PaintedFrame(int shift = 0) {
        PaintBands(shift);
        std::vector<uint8_t> frame(kFrameWidth * kFrameHeight * 4);
        EXPECT_TRUE(FrameBuffer_Read(frame.data()));
        return frame;
    }
    // Presents the current frame through shared memory into a drawable of that size.
    static bool PresentAt(int width, int height) {
        return PresentThroughSharedMemory(PlatformWindow(), false, kFrameWidth, kFrameHeight, width,
                                          height);
    }
    // Checks that the screen shows the frame twice as large, between black bars.
    static void ExpectScreenShows(const std::vector<uint8_t>& frame);

    static std::string display;
    static GameWindow* game;
    static bool created;
};

std::string SharedMemoryPresent::display;
GameWindow* SharedMemoryPresent::game = nullptr;
bool SharedMemoryPresent::created = false;

void SharedMemoryPresent::ExpectScreenShows(const std::vector<uint8_t>& frame) {
    Display* screen = XOpenDisplay(display.c_str());
    ASSERT_NE(screen, nullptr);
    XImage* shown = XGetImage(screen, DefaultRootWindow(screen), 0, 0, kScreenWidth, kScreenHeight,
                              AllPlanes, ZPixmap);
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
    XCloseDisplay(screen);
}

TEST_F(SharedMemoryPresent, ShowsTheFrameTwiceAsLargeOnTheScreen) {
    const std::vector<uint8_t> frame = PaintedFrame();
    game->PresentFrame(false);
    EXPECT_TRUE(HasPresentedThroughSharedMemory());
    EXPECT_EQ(made.size(), 1u);
    ExpectScreenShows(frame);
}

// A failing step of the system's shared memory.
struct Failure {
    const char* name;
    SharedMemoryCalls calls;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

class SharedMemoryFailure : public SharedMemoryPresent,
                            public ::testing::WithParamInterface<Failure> {};

// The present says it cannot show the frame, leaves no segment behind, does not try again on the
// next frame, and writes nothing through the address a failed attach returns: the window shows
// the frame through GL instead.
TEST_P(SharedMemoryFailure, LeavesNothingBehindAndTheFrameIsShownThroughGL) {
    SetSharedMemoryCallsForTesting(&GetParam().calls);
    const std::vector<uint8_t> frame = PaintedFrame(11);
    EXPECT_FALSE(PresentAt(kScreenWidth, kScreenHeight));
    EXPECT_EQ(MadeLeft(), 0);
    const size_t tried = made.size();
    SetSharedMemoryCallsForTesting(&kRecorded);
    EXPECT_FALSE(PresentAt(kScreenWidth, kScreenHeight));
    game->PresentFrame(false);
    EXPECT_EQ(made.size(), tried) << "tried again on the next frames";
    ExpectScreenShows(frame);
}

INSTANTIATE_TEST_SUITE_P(
    SharedMemoryPresent, SharedMemoryFailure,
    ::testing::Values(Failure{"NoSegment", {CreateNone, AttachSystem, DetachSystem, RemoveSystem}},
                      Failure{"NoAttach",
                              {CreateRecorded, AttachNone, DetachSystem, RemoveSystem}}),
    [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// Each new size gets an image of its own in place of the old one, whole scale or not, a window the
// path does not take lets go of it, and the release lets go of the last.
TEST_F(SharedMemoryPresent, EachNewSizeReplacesTheImageAndTheReleaseLetsGoOfTheLast) {
    PaintedFrame();
    const int sizes[][2] = {{1280, 1024}, {1280, 960}, {700, 480},
                            {1000, 700},  {640, 600},  {1280, 1024}};
    for (const auto& size : sizes) {
        ASSERT_TRUE(PresentAt(size[0], size[1])) << size[0] << " x " << size[1];
        EXPECT_EQ(MadeLeft(), 1) << "segments left at " << size[0] << " x " << size[1];
    }
    EXPECT_EQ(made.size(), std::size(sizes));
    EXPECT_FALSE(PresentThroughSharedMemory(PlatformWindow(), true, kFrameWidth, kFrameHeight,
                                            kScreenWidth, kScreenHeight))
        << "a headless window";
    EXPECT_EQ(MadeLeft(), 0) << "segments left once headless";
    ASSERT_TRUE(PresentAt(1280, 1024));
    ReleaseSharedMemoryPresent();
    EXPECT_EQ(MadeLeft(), 0) << "segments left after the release";
}

// Runs after the present's own handler at exit: says how many of the segments made are left.
void SayWhatIsLeftAtTheEnd() { std::fprintf(stderr, "at the end: %d segments\n", MadeLeft()); }

// A program that leaves by exit() has let go of its image before it ends.
TEST_F(SharedMemoryPresent, ExitLetsGoOfTheImage) {
    // A fresh copy of this program: a forked one would share this one's X connection. It leaves
    // by exit() whatever happens, so that its X server is stopped with it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Registered before the present's first connection registers its own handler.
            std::atexit(SayWhatIsLeftAtTheEnd);
            std::exit(PresentAt(kScreenWidth, kScreenHeight) && MadeLeft() == 1 ? 0 : 100);
        },
        ::testing::ExitedWithCode(0), "at the end: 0 segments");
}
} // namespace

// The window's presenter on counting stand-ins: chosen once for a size however many frames are
// shown at it, once more for each new size, given up for GL once when the shared image is refused,
// and released before the full-screen switch and at exit.
#include "platform/video/PresenterChoice.h"
#include "platform/video/WindowState.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {
constexpr int kWays = 4;

const char* NameOf(PresentWay way) {
    const char* names[kWays] = {"headless", "direct draw", "shared memory", "GL swap"};
    return names[static_cast<int>(way)];
}

// What each stand-in presenter was asked.
struct Counts {
    int presents = 0, resizes = 0, releases = 0;
    int width = 0, height = 0;
};
Counts counts[kWays];
int offscreenSwitches = 0;
bool sharedMemoryRefused = false;
bool sayReleases = false;

Counts& Of(PresentWay way) { return counts[static_cast<int>(way)]; }

int Choices() {
    int resizes = 0;
    for (const Counts& c : counts) {
        resizes += c.resizes;
    }
    return resizes;
}

template <PresentWay W> bool Present() {
    ++Of(W).presents;
    return !(W == PresentWay::SharedMemory && sharedMemoryRefused);
}

template <PresentWay W> void Resize(const PresentTarget& target) {
    ++Of(W).resizes;
    Of(W).width = target.drawableWidth;
    Of(W).height = target.drawableHeight;
}

template <PresentWay W> void Release() {
    ++Of(W).releases;
    if (sayReleases) {
        std::fprintf(stderr, "released %s\n", NameOf(W));
    }
}

template <PresentWay W> constexpr Presenter kCounted{Present<W>, Resize<W>, Release<W>};

void SwitchOffscreen() { ++offscreenSwitches; }

const PresentWays kCountedWays{&kCounted<PresentWay::Headless>, &kCounted<PresentWay::DirectDraw>,
                               &kCounted<PresentWay::SharedMemory>, &kCounted<PresentWay::GLSwap>,
                               SwitchOffscreen};

class PresenterChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        for (Counts& c : counts) {
            c = Counts{};
        }
        offscreenSwitches = 0;
        sharedMemoryRefused = false;
        SetPresentWaysForTesting(&kCountedWays);
    }
    void TearDown() override {
        ReleasePresenter();
        SetPresentWaysForTesting(nullptr);
    }
    // Makes the window on that renderer, with a drawable of width x height.
    static void Start(bool headless, bool software, int width, int height) {
        StartPresenting({nullptr, headless, software, 640, 480}, width, height);
    }
    // Shows that many frames at width x height.
    static void Frames(int count, int width, int height) {
        for (int i = 0; i < count; ++i) {
            PresentInDrawable(width, height);
        }
    }
};

// A window as it is made: the way chosen, and the way its frames are shown at last.
struct Made {
    const char* name;
    bool headless, software;
    int width, height;
    bool refused;
    PresentWay chosen, shown;
    int choices;
};

void PrintTo(const Made& made, std::ostream* out) { *out << made.name; }

class PresenterChoiceAtOneSize : public PresenterChoice,
                                 public ::testing::WithParamInterface<Made> {};

TEST_P(PresenterChoiceAtOneSize, TenFramesMakeOneChoiceAndANewSizeOneMore) {
    const Made& made = GetParam();
    sharedMemoryRefused = made.refused;
    Start(made.headless, made.software, made.width, made.height);
    EXPECT_EQ(Choices(), 1);
    EXPECT_EQ(Of(made.chosen).resizes, 1) << NameOf(made.chosen);
    EXPECT_EQ(offscreenSwitches, made.chosen == PresentWay::DirectDraw ? 0 : 1);
    Frames(10, made.width, made.height);
    EXPECT_EQ(CurrentPresentWay(), made.shown) << NameOf(CurrentPresentWay());
    EXPECT_EQ(Choices(), made.choices);
    EXPECT_EQ(Of(made.shown).presents, 10);
    EXPECT_EQ(Of(made.shown).width, made.width);
    if (made.refused) {
        // Tried on the first frame alone, and let go of at once.
        EXPECT_EQ(Of(PresentWay::SharedMemory).presents, 1);
        EXPECT_EQ(Of(PresentWay::SharedMemory).releases, 1);
    }
    // A window a pixel wider: one more choice, whatever way it makes.
    Frames(10, made.width + 1, made.height);
    EXPECT_EQ(Choices(), made.choices + 1);
    EXPECT_EQ(Of(CurrentPresentWay()).width, made.width + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PresenterChoiceAtOneSize,
    ::testing::Values(Made{"WindowedOnAGpu", false, false, 640, 480, false, PresentWay::GLSwap,
                           PresentWay::GLSwap, 1},
                      Made{"WindowedOnTheSoftwareRenderer", false, true, 640, 480, false,
                           PresentWay::DirectDraw, PresentWay::DirectDraw, 1},
                      Made{"FullScreenDoubledOnTheSoftwareRenderer", false, true, 1280, 1024, false,
                           PresentWay::SharedMemory, PresentWay::SharedMemory, 1},
                      Made{"FullScreenDoubledWithTheSharedImageRefused", false, true, 1280, 1024,
                           true, PresentWay::SharedMemory, PresentWay::GLSwap, 2},
                      Made{"FullScreenScaledOnTheSoftwareRenderer", false, true, 1920, 1080, false,
                           PresentWay::SharedMemory, PresentWay::SharedMemory, 1},
                      Made{"FullScreenScaledOnAGpu", false, false, 1920, 1080, false,
                           PresentWay::GLSwap, PresentWay::GLSwap, 1},
                      Made{"Headless", true, true, 640, 480, false, PresentWay::Headless,
                           PresentWay::Headless, 1}),
    [](const ::testing::TestParamInfo<Made>& info) { return std::string(info.param.name); });

// The frame drawn into the window's back buffer when the window grows is still shown by the swap;
// the next frames are drawn offscreen and shown as the new size asks.
TEST_F(PresenterChoice, AWindowThatGrowsLeavesItsBackBufferAfterTheFrameDrawnThere) {
    Start(false, true, 640, 480);
    Frames(3, 640, 480);
    Frames(1, 1280, 960);
    EXPECT_EQ(Of(PresentWay::DirectDraw).presents, 4);
    EXPECT_EQ(offscreenSwitches, 1);
    EXPECT_EQ(CurrentPresentWay(), PresentWay::SharedMemory);
    EXPECT_EQ(Of(PresentWay::SharedMemory).presents, 0);
    Frames(2, 640, 480);
    EXPECT_EQ(CurrentPresentWay(), PresentWay::SharedMemory) << "back in the window's back buffer";
    EXPECT_EQ(Of(PresentWay::SharedMemory).presents, 2);
    EXPECT_EQ(Choices(), 3);
}

// Once refused, the shared image is not tried again at another size it would take.
TEST_F(PresenterChoice, ARefusedSharedImageIsNotTriedAgainAtANewSize) {
    sharedMemoryRefused = true;
    Start(false, true, 1280, 1024);
    Frames(5, 1280, 1024);
    Frames(5, 1280, 960);
    EXPECT_EQ(Of(PresentWay::SharedMemory).presents, 1);
    EXPECT_EQ(Of(PresentWay::GLSwap).presents, 10);
    EXPECT_EQ(CurrentPresentWay(), PresentWay::GLSwap);
}

// The switch releases the presenter once, and the next frame chooses again even at the same size.
TEST_F(PresenterChoice, TheFullScreenSwitchReleasesAndTheNextFrameChoosesAgain) {
    Start(false, true, 1280, 1024);
    Frames(5, 1280, 1024);
    SwitchFullScreen();
    EXPECT_EQ(Of(PresentWay::SharedMemory).releases, 1);
    SwitchFullScreen();
    EXPECT_EQ(Of(PresentWay::SharedMemory).releases, 1) << "released twice with no frame between";
    Frames(5, 1280, 1024);
    EXPECT_EQ(Of(PresentWay::SharedMemory).resizes, 2);
    EXPECT_EQ(Of(PresentWay::SharedMemory).presents, 10);
    Frames(1, 1000, 700);
    EXPECT_EQ(Of(PresentWay::SharedMemory).releases, 1) << "released for a fractional scale";
    EXPECT_EQ(Of(PresentWay::SharedMemory).resizes, 3);
    EXPECT_EQ(CurrentPresentWay(), PresentWay::SharedMemory);
}

// A program that leaves by exit() releases the presenter it last chose.
TEST_F(PresenterChoice, ExitReleasesThePresenter) {
    EXPECT_EXIT(
        {
            sayReleases = true;
            Start(false, true, 1280, 1024);
            Frames(2, 1280, 1024);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "released shared memory");
}
} // namespace

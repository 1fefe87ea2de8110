// The screen harness: one game window and a manual voice layer per test process, scripted input,
// one main-loop turn at a time, and a stand-in menu behind GoToMenu.
#include "support/ScreenHarness.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/input/InputSource.h"
#include "platform/input/Script.h"
#include "platform/loop/FrameCapture.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"
#include "platform/system/RunMode.h"
#include "platform/video/GameWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace screen {

namespace {

int menuEntries = 0;

// Clearing gameIdleFunc ends the loop in RunFrames, so a test can run a generous number of turns
// and stop when the screen leaves for the menu.
void CountingMenuEntry() {
    ++menuEntries;
    gameIdleFunc = nullptr;
}

// Brought up once and shared by all tests of the process. A fatal failure in SetUp makes
// GoogleTest skip the tests, so they can rely on the window and the voice layer.
class ScreenEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        SetMessagesToStandardError(true);
        window = std::make_unique<GameWindow>();
        ASSERT_TRUE(window->CreateGameWindow(640, 480, 16, true, "screen tests"));
        window->SetTextureRectangleUse(false);
        ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
        SetResourceBase(PIKORO_BUILD_DIR);
        SetDeterministic(true);
        BeginMainLoop();
        SetMenuEntry(CountingMenuEntry);
    }
    void TearDown() override {
        Input_UseScript(nullptr);
        VoiceLayer_Close();
    }
    std::unique_ptr<GameWindow> window;
};

// Registered during static initialisation, before the tests start. GoogleTest takes ownership of
// the object, so nothing here deletes it.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);

// Input_UseScript is given only a raw pointer, so the player is kept here while it is in use.
std::unique_ptr<ScriptPlayer> input;

ScriptEvent Event(ScriptEvent::Kind kind) {
    ScriptEvent event;
    event.kind = kind;
    return event;
}

} // namespace

// Each call builds a whole new script with key presses only, so a key to be held on must be listed
// again.
void SetInput(int x, int y, bool button, const std::vector<int>& keys) {
    Script script;
    ScriptEvent mouse = Event(ScriptEvent::MOUSE);
    mouse.x = x;
    mouse.y = y;
    script.events.push_back(mouse);
    ScriptEvent press = Event(ScriptEvent::BUTTON);
    press.down = button;
    script.events.push_back(press);
    for (int key : keys) {
        ScriptEvent k = Event(ScriptEvent::KEY);
        k.key = key;
        k.down = true;
        script.events.push_back(k);
    }
    input = std::make_unique<ScriptPlayer>(script);
    Input_UseScript(input.get());
}

void ClearInput() {
    // Detached before the player is destroyed, so the input never points at a deleted object.
    Input_UseScript(nullptr);
    input.reset();
}

void RunFrame(void (*frame)()) {
    frame();
    ResetView();
    VoiceLayer_MixFrames(kVoiceFramesPerTurn, nullptr);
    AdvanceTurn();
}

void RunFrames(int count) {
    // gameIdleFunc is read again each turn, so when a frame installs another function, the next
    // turn runs that one.
    for (int k = 0; k < count && gameIdleFunc; ++k) {
        RunFrame(gameIdleFunc);
    }
}

// Mixing here moves the sound on without counting a turn. 735 frames give 1470 values.
std::vector<int16_t> MixOut(uint32_t frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    VoiceLayer_MixFrames(frames, out.data());
    return out;
}

int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t v : samples) {
        // Widened to int because the absolute value of -32768 is 32768, which int16_t cannot hold.
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    }
    return peak;
}

std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> rgba(640 * 480 * 4);
    EXPECT_TRUE(ReadFrameRGBA(rgba.data()));
    return rgba;
}

uint32_t RgbAt(const std::vector<uint8_t>& rgba, int x, int y) {
    // Four bytes a pixel, row by row: pixel (2, 1) starts at (640 + 2) * 4 = 2568. Alpha is left
    // out, and the coordinates must lie within the frame.
    const size_t i = (static_cast<size_t>(y) * 640 + x) * 4;
    return static_cast<uint32_t>(rgba[i]) << 16 | static_cast<uint32_t>(rgba[i + 1]) << 8 |
           rgba[i + 2];
}

void ClearFrame() {
    SetClearColor(0, 0, 0, 1);
    SetView(0, 0, 0, 1, true);
    ResetView();
}

int MenuEntries() { return menuEntries; }

// The count carries over from test to test in the process, so a test that checks it resets it
// first.
void ResetMenuEntries() { menuEntries = 0; }

} // namespace screen

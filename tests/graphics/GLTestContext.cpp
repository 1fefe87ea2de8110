// The graphics tests' GL context, created once through the game window, and their frame and
// message helpers.
#include "GLTestContext.h"

#include "graphics/Surface.h"
#include "platform/loop/FrameCapture.h"
#include "platform/system/Message.h"
#include "platform/video/GLState.h"
#include "platform/video/GameWindow.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
std::vector<std::pair<std::string, std::string>> messages;
// Null until SetUp runs, so TestWindow may be called only from running tests. The window is not
// deleted here, which keeps the context for the whole run.
GameWindow* window = nullptr;

void RecordMessage(const char* message, const char* title) {
    messages.emplace_back(message, title);
}

class GLContextEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        // The hook goes in before the window is created, so messages shown during creation are
        // recorded too; clearing the list at the end keeps them out of the first test.
        SetMessageHookForTesting(RecordMessage);
        window = new GameWindow;
        ASSERT_TRUE(window->CreateGameWindow(640, 480, 16, true, "graphics tests"));
        window->SetTextureRectangleUse(false);
        messages.clear();
    }
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GLContextEnvironment);
} // namespace

GameWindow& TestWindow() { return *window; }

Frame::Frame() : pixels(640 * 480 * 4) { EXPECT_TRUE(ReadFrameRGBA(pixels.data())); }

Rgba Frame::At(int x, int y) const {
    // Four bytes a pixel, top row first: (10, 2) starts at byte (2 * 640 + 10) * 4 = 5160. The
    // position is not checked.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * 640 + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::vector<std::pair<std::string, std::string>> TakeMessages() {
    auto taken = std::move(messages);
    // A moved-from vector may hold anything, so it is emptied explicitly.
    messages.clear();
    return taken;
}

void StartFrame() {
    SetTextureFiltering(false);
    // Must precede SetView, which clears with this colour.
    SetClearColor(0, 0, 0, 1);
    SetView(0, 0, 0, 1, true);
    TakeMessages();
}

bool Near(Rgba a, Rgba b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

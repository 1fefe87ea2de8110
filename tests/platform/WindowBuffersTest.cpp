// The window's GL buffers in a real X window: colour only, since nothing is drawn with a depth or
// stencil buffer and the software renderer would keep one of the window's size.
#include "platform/video/GameWindow.h"
#include "support/Replay.h"

#include <SDL_opengl.h>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(WindowBuffers, TheWindowHasNoDepthOrStencilBuffer) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    setenv("DISPLAY", x.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    GameWindow window;
    ASSERT_TRUE(window.CreateGameWindow(640, 480, 32, true, "test"));
    GLint depthBits = -1, stencilBits = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_EQ(depthBits, 0);
    EXPECT_EQ(stencilBits, 0);
}

} // namespace

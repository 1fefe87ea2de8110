// The drawn cursor's fade on its own: still frames counted, the fade after 2500 of them, the
// quick return on a move.
#include "app/MouseCursorState.h"

#include <gtest/gtest.h>

namespace {

// The fade's position, still count and opacity are globals shared by all tests, so each test
// starts from a fully drawn pointer resting at the origin.
class CursorFade : public ::testing::Test {
  protected:
    void SetUp() override {
        mouseLastX = mouseLastY = 0;
        mouseStillFrames = 0;
        mouseAlpha = 1;
    }
    // Keeps the pointer at (x, y) for n frames.
    static void Hold(int16_t x, int16_t y, int n) {
        // One call stands for one frame. Tests call MouseCursor_Follow once before holding,
        // because the arriving frame resets the count to 0 and only then do n frames make it n.
        for (int i = 0; i < n; i++) {
            MouseCursor_Follow(x, y);
        }
    }
};

TEST_F(CursorFade, APointerAtTheOriginCountsAsStillOnTheFirstFrame) {
    MouseCursor_Follow(0, 0);
    EXPECT_EQ(mouseStillFrames, 1);
    EXPECT_EQ(mouseAlpha, 1.0f);
    MouseCursor_Follow(320, 240);
    EXPECT_EQ(mouseStillFrames, 0);
    EXPECT_EQ(mouseLastX, 320);
    EXPECT_EQ(mouseLastY, 240);
}

TEST_F(CursorFade, FullFor2500StillFramesThenGoneAfter100More) {
    MouseCursor_Follow(320, 240);
    Hold(320, 240, 2500);
    EXPECT_EQ(mouseStillFrames, 2500);
    EXPECT_EQ(mouseAlpha, 1.0f);
    MouseCursor_Follow(320, 240);
    EXPECT_NEAR(mouseAlpha, 0.99f, 1e-6);
    Hold(320, 240, 49);
    EXPECT_NEAR(mouseAlpha, 0.5f, 1e-5);
    Hold(320, 240, 50);
    // 100 steps of 0.01 in single precision leave a trace far below one grey level; one more
    // frame clears it.
    EXPECT_LT(mouseAlpha, 1e-4f);
    MouseCursor_Follow(320, 240);
    EXPECT_EQ(mouseAlpha, 0.0f);
    Hold(320, 240, 1000);
    EXPECT_EQ(mouseAlpha, 0.0f);
}

TEST_F(CursorFade, AMoveBringsItBackToFullWithin10Frames) {
    MouseCursor_Follow(320, 240);
    // 2500 still frames plus 200, well past the 101 the fade needs to reach exactly 0.
    Hold(320, 240, 2700);
    ASSERT_EQ(mouseAlpha, 0.0f);
    MouseCursor_Follow(321, 240);
    EXPECT_EQ(mouseStillFrames, 0);
    EXPECT_NEAR(mouseAlpha, 0.1f, 1e-6);
    Hold(321, 240, 8);
    EXPECT_LT(mouseAlpha, 1.0f);
    MouseCursor_Follow(321, 240);
    EXPECT_EQ(mouseAlpha, 1.0f);
}

TEST_F(CursorFade, AHalfFadedCursorReturnsWhetherThePointerMovesOnceOrKeepsMoving) {
    for (const int16_t step : {0, 1}) {
        // The fixture runs SetUp once per test, so the second pass must reset the globals itself.
        SetUp();
        MouseCursor_Follow(100, 100);
        Hold(100, 100, 2550);
        ASSERT_NEAR(mouseAlpha, 0.5f, 1e-5);
        // Step 0 gives x = 101 five times: one move, then four still frames. Step 1 moves every
        // frame, 101 to 105. Either way 0.5 gains five steps of 0.1.
        for (int16_t i = 0; i < 5; i++) {
            MouseCursor_Follow(static_cast<int16_t>(101 + i * step), 100);
        }
        EXPECT_EQ(mouseAlpha, 1.0f) << "step " << step;
    }
}

TEST_F(CursorFade, AnOnlyPartlyFadedCursorStaysPutBetween501And2500StillFrames) {
    mouseAlpha = 0.3f;
    MouseCursor_Follow(50, 50);
    Hold(50, 50, 500);
    EXPECT_EQ(mouseAlpha, 1.0f) << "climbs back while the pointer rests for 500 frames";
    // The count stands at 500 here, so the next 2000 frames cover counts 501 to 2500, where
    // opacity neither rises nor falls.
    mouseAlpha = 0.3f;
    Hold(50, 50, 2000);
    EXPECT_EQ(mouseStillFrames, 2500);
    EXPECT_EQ(mouseAlpha, 0.3f);
}

TEST_F(CursorFade, AStillnessLongerThanTheCountCanHoldStaysFadedOut) {
    MouseCursor_Follow(10, 10);
    mouseStillFrames = INT32_MAX - 1;
    mouseAlpha = 0;
    // The first frame reaches INT32_MAX and the other two must stay there, since signed overflow
    // is undefined in C++.
    Hold(10, 10, 3);
    EXPECT_EQ(mouseStillFrames, INT32_MAX);
    EXPECT_EQ(mouseAlpha, 0.0f);
}

} // namespace

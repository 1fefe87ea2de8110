// The menu's rectangles and per-frame arithmetic on their own: the strict hit test, the pulse,
// the easing back, the turning star field and the shake.
#include "app/MenuMotion.h"
#include "app/MenuState.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The pictures' rectangles as they must be, in picture order: the other tests read the menu's own
// table.
TEST(MenuMotion, ThePicturesAnswerInTheirRectangles) {
    // Each row is left, top, right, bottom. Rows 4 and 6 overlap, as do rows 2 and 7: (575, 425)
    // lies strictly inside both of the first two.
    const int16_t expected[kMenuPictureCount][4] = {
        {300, 19, 450, 140},  {455, 6, 602, 153},   {205, 142, 420, 300}, {430, 155, 630, 275},
        {551, 420, 635, 475}, {290, 300, 450, 440}, {455, 280, 602, 430}, {111, 297, 272, 432},
    };
    for (int i = 0; i < kMenuPictureCount; ++i) {
        const MenuRect& r = menuHotRects[i];
        EXPECT_EQ(r.left, expected[i][0]) << i;
        EXPECT_EQ(r.top, expected[i][1]) << i;
        EXPECT_EQ(r.right, expected[i][2]) << i;
        EXPECT_EQ(r.bottom, expected[i][3]) << i;
    }
}

TEST(MenuMotion, TheHitTestIsStrictOnAllFourSides) {
    const MenuRect slice = {300, 19, 450, 140};
    struct Case {
        int16_t x, y;
        bool inside;
    };
    // The edges themselves are outside, so x counts from 301 to 449 and y from 20 to 139. The last
    // point mirrors (375, 80) and would pass if signs were dropped.
    const Case cases[] = {
        {301, 20, true},   {449, 139, true}, {375, 80, true},   {300, 80, false},
        {450, 80, false},  {375, 19, false}, {375, 140, false}, {299, 80, false},
        {375, 141, false}, {300, 19, false}, {450, 140, false}, {-375, -80, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Menu_IsStrictlyInside(slice, c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST(MenuMotion, ThePulseSwellsTo107AndShrinksTo093OnceEvery63Frames) {
    double phase = 0;
    // Both start outside the range of the pulse, so the first frame replaces them.
    float largest = 0, smallest = 2;
    int largestAt = -1, smallestAt = -1;
    for (int frame = 1; frame <= 63; frame++) {
        phase = Menu_AdvancePhase(phase);
        // The 62nd step reaches 6.2; the 63rd would be 6.3, past 6.28, and gives 0 instead, so it
        // is checked after the loop.
        if (frame < 63) {
            EXPECT_NEAR(phase, frame * 0.1, 1e-9);
        }
        const float scale = Menu_PulseScale(phase);
        if (scale > largest) {
            largest = scale, largestAt = frame;
        }
        if (scale < smallest) {
            smallest = scale, smallestAt = frame;
        }
    }
    EXPECT_EQ(phase, 0.0) << "the phase wraps to 0 after passing 6.28";
    EXPECT_EQ(Menu_PulseScale(0), 1.0f);
    EXPECT_NEAR(largest, 1.07f, 1e-4);
    EXPECT_NEAR(smallest, 0.93f, 1e-4);
    EXPECT_EQ(largestAt, 16);  // sin is largest near phase 1.6
    EXPECT_EQ(smallestAt, 47); // and smallest near phase 4.7
}

TEST(MenuMotion, TheStarFieldTurnsHalfADegreeBackAndShows360FirstAnd0Once) {
    EXPECT_EQ(Menu_AdvanceStarAngle(0), 360.0f);
    EXPECT_EQ(Menu_AdvanceStarAngle(360), 359.5f);
    EXPECT_EQ(Menu_AdvanceStarAngle(0.5f), 0.0f);
    // One frame goes from 0 to 360, then 720 half-degree steps lead back to 0: 721 in all. Halves
    // are exact in a float, so comparing with 0 is reliable.
    float angle = 0;
    int frames = 0;
    do {
        angle = Menu_AdvanceStarAngle(angle);
        frames++;
    } while (angle != 0 && frames < 1000);
    EXPECT_EQ(frames, 721);
}

TEST(MenuMotion, EasingBackMovesByHalfAHundredthAndStopsJustAbove1) {
    struct Case {
        float before, after;
    };
    // Below 1 a step up is taken even if it passes 1, as 0.998 to 1.003. There it rests: another
    // step down would give 0.998 again and the picture would jitter.
    const Case cases[] = {
        {1.0f, 1.0f},     {1.05f, 1.045f}, {0.93f, 0.935f},    {0.998f, 1.003f},
        {1.003f, 1.003f}, {1.005f, 1.0f},  {0.9975f, 1.0025f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Menu_EaseBack(c.before), c.after, 1e-6) << c.before;
    }
}

TEST(MenuMotion, APictureLeftAtItsLargestSettlesWithin5ThousandthsAbove1) {
    float scale = 1.07f;
    int frames = 0;
    // Ends on the first call that returns its argument unchanged; the 0 only lets the loop start.
    for (float before = 0; before != scale && frames < 100; frames++) {
        before = scale;
        scale = Menu_EaseBack(scale);
    }
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 1.005f);
    EXPECT_EQ(frames, 15); // 14 steps down, then one frame that changes nothing
    scale = 0.93f;
    // The distance of 0.07 is 14 steps of 0.005, but rounding may leave the 14th just under 1 and
    // cost one more.
    for (frames = 0; scale < 1; frames++) {
        scale = Menu_EaseBack(scale);
    }
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 15);
    EXPECT_LE(scale, 1.005f);
    for (int more = 0; more < 5; more++) {
        scale = Menu_EaseBack(scale);
        EXPECT_GE(scale, 1.0f);
        EXPECT_LE(scale, 1.005f);
    }
}

TEST(MenuMotion, AShakeStaysWithin12DegreesAndDiesOut) {
    EXPECT_EQ(Menu_ShakeAngle(0), 0.0f);
    EXPECT_EQ(Menu_ShakeAngle(-3), 0.0f);
    float widest = 0;
    for (int16_t left = 1; left <= kMenuShakeFrames; left++) {
        const float angle = std::fabs(Menu_ShakeAngle(left));
        // The limit shrinks with the frames left: 6 degrees at half of them. The small addition
        // absorbs float rounding.
        EXPECT_LE(angle, 12.0f * left / kMenuShakeFrames + 1e-5f);
        widest = std::max(widest, angle);
    }
    // Without a lower bound, an angle that stayed 0 would pass.
    EXPECT_GT(widest, 5.0f) << "a shake a child can see";
}

} // namespace

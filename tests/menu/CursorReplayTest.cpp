// The drawn cursor in the real program, replaying scripts headless: drawn with the picture's
// point (15, 15) on the pointer, clipped at the screen's edges, still for 2500 frames, then faded
// out within 100 frames, and back within 10 frames after a move.
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {
using frames::Box;
using frames::CursorBox;
using frames::MouseLine;
using replay::Image;
using replay::LoadPng;

int Channel(uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 255); }

// Pixels of `shown` that are not the cursor drawn at (x, y) with opacity alpha over `plain`, the
// same frame without that cursor; `other` is where plain's own cursor may lie.
int CursorMismatches(const Image& shown, const Image& plain, const Image& arrow, int x, int y,
                     double alpha, const Box& other) {
    const Box box = CursorBox(x, y, arrow.width, arrow.height);
    int mismatches = 0;
    for (int py = 0; py < 480; py++) {
        for (int px = 0; px < 640; px++) {
            if (other.Contains(px, py) && !box.Contains(px, py)) {
                continue;
            }
            const uint32_t got = shown.Rgb(px, py), under = plain.Rgb(px, py);
            uint32_t want = under;
            int tolerance = 0;
            if (box.Contains(px, py)) {
                const int ax = px - box.left, ay = py - box.top;
                const double a = arrow.rgba[(static_cast<size_t>(ay) * arrow.width + ax) * 4 + 3] /
                                 255.0 * alpha;
                const uint32_t texel = arrow.Rgb(ax, ay);
                want = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    const double c = Channel(texel, shift) * a + Channel(under, shift) * (1 - a);
                    want |= static_cast<uint32_t>(std::lround(c)) << shift;
                }
                // The GL blends in 8-bit steps; the blend worked out here in doubles and
                // rounded once may be a few steps away from it.
                tolerance = 3;
            }
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(Channel(got, shift) - Channel(want, shift)) > tolerance) {
                    mismatches++;
                    break;
                }
            }
        }
    }
    return mismatches;
}

TEST(CursorReplay, DrawnOnThePointerStillFor2500FramesThenFadedAndBackAfterAMove) {
    const Image arrow = LoadPng(std::string(PIKORO_BUILD_DIR) + "/data/gfx/arrow.tga");
    ASSERT_GT(arrow.width, 15);
    ASSERT_GT(arrow.height, 15);
    // Run "moving": near the top-left corner first, still at (60, 350) from turn 10, then moved
    // to (80, 400) at turn 2620. Run "resting": still at (240, 60) from the first turn. Neither
    // pointer lies on a picture, so both menus draw the same frames.
    const int moved = 10, movedAgain = moved + 2610;
    const struct {
        int turn, x, y;
        double alpha;
    } checks[] = {
        {5, 5, 5, 1},                   // partly off screen, clipped
        {moved + 2500, 60, 350, 1},     // still for 2500 frames: fully drawn
        {moved + 2550, 60, 350, 0.5},   // 50 frames into the fade
        {moved + 2601, 60, 350, 0},     // gone
        {movedAgain + 4, 80, 400, 0.5}, // the fifth frame after the move
        {movedAgain + 9, 80, 400, 1},   // the tenth: full again
    };
    std::vector<int> captures;
    for (const auto& c : checks) {
        captures.push_back(c.turn);
    }
    const replay::Played moving = replay::PlayScript(
        "cursor-moving",
        MouseLine(0, 5, 5) + MouseLine(moved, 60, 350) + MouseLine(movedAgain, 80, 400), captures,
        movedAgain + 10);
    const replay::Played resting =
        replay::PlayScript("cursor-resting", MouseLine(0, 240, 60), captures, movedAgain + 10);

    const Box restingCursor = CursorBox(240, 60, arrow.width, arrow.height);
    for (const auto& c : checks) {
        ASSERT_EQ(moving.At(c.turn).width, 640);
        ASSERT_EQ(resting.At(c.turn).width, 640);
        EXPECT_EQ(CursorMismatches(moving.At(c.turn), resting.At(c.turn), arrow, c.x, c.y, c.alpha,
                                   restingCursor),
                  0)
            << "turn " << c.turn << ": cursor at " << c.x << ", " << c.y << " opacity " << c.alpha;
        if (c.alpha == 0) {
            // The resting run's cursor has faded out as well by now: nothing tells them apart.
            // Tolerance 0: a cursor faded out leaves not one step of any channel behind.
            EXPECT_EQ(frames::CountDifferences(moving.At(c.turn), resting.At(c.turn), 0), 0)
                << "turn " << c.turn;
        }
    }
}

} // namespace

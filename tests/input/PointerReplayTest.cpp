// The drawn cursor and the pointer leaving the window, replayed headless.
#include "support/Replay.h"
#include "support/ReplayRun.h"

#include <gtest/gtest.h>

namespace {

// Not drawn before the pointer first comes in (not at the top-left corner), not drawn stuck where
// it left, and back where it enters.
TEST(PointerReplay, TheDrawnCursorLeavesWithThePointerAndComesBackWhereItEnters) {
    const replay::Played run = replay::PlayScript(
        "input-pointer-out",
        "at 0 mouse out\nat 10 mouse 150 470\nat 20 mouse out\nat 40 mouse 300 200\n",
        {5, 15, 30, 45}, 46);
    replay::ExpectCapture(run, 5, "input", "cursor-before-the-pointer-enters");
    replay::ExpectCapture(run, 15, "input", "cursor-at-the-bottom-edge");
    replay::ExpectCapture(run, 30, "input", "cursor-gone-with-the-pointer");
    replay::ExpectCapture(run, 45, "input", "cursor-back-where-it-entered");
}
} // namespace

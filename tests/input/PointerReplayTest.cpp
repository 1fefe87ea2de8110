// The drawn cursor and the pointer leaving the window, replayed headless.
#include "InputReplay.h"
#include "support/Replay.h"

#include <gtest/gtest.h>

namespace {
using inputreplay::Expected;
using inputreplay::Play;

// Not drawn before the pointer first comes in (not at the top-left corner), not drawn stuck where
// it left, and back where it enters.
TEST(PointerReplay, TheDrawnCursorLeavesWithThePointerAndComesBackWhereItEnters) {
    const std::vector<std::string> frames =
        Play("pointer-out",
             "at 0 mouse out\nat 10 mouse 150 470\nat 20 mouse out\nat 40 mouse 300 200\n",
             {5, 15, 30, 45}, 46);
    EXPECT_EQ(replay::CompareWithExpected(frames[0], Expected("cursor-before-the-pointer-enters")),
              "");
    EXPECT_EQ(replay::CompareWithExpected(frames[1], Expected("cursor-at-the-bottom-edge")), "");
    EXPECT_EQ(replay::CompareWithExpected(frames[2], Expected("cursor-gone-with-the-pointer")), "");
    EXPECT_EQ(replay::CompareWithExpected(frames[3], Expected("cursor-back-where-it-entered")), "");
}
} // namespace

// Taquin in the real program, run headless from scripts: a whole first game solved by clicks,
// its win display and fanfare and the new shuffle, against expected frames and a run without
// the clicks.
#include "ShuffleByHand.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::CapturePath;
using frames::MouseLine;
using frames::PlayCaptured;

constexpr size_t kTurn = replay::kFramesPerTurn;

// The menu's Taquin picture is pressed at turn 3, when the game shuffles its first board from
// the tick count 3, and released at 4; the pointer then rests below the board.
const std::string kEnterTaquin =
    "at 0 mouse 370 370\nat 3 button down\nat 4 button up\nat 6 mouse 600 450\n";
constexpr unsigned kShuffleTicks = 3;
constexpr int kFirstClick = 20;
// A click, then the 33 frames of its slide and a spare one.
constexpr int kClickEvery = 35;

int SlotX(int s) { return 320 + 100 * (s % 3); }
int SlotY(int s) { return 140 + 100 * (s / 3); }

// Script lines clicking the slots one by one from turn `first`, each once the previous slide is
// over; the pointer rests below the board between clicks. Sets `won` to the turn of the win.
std::string SolvingClicks(const std::vector<int>& slots, int first, int* won) {
    std::string clicks;
    int turn = first;
    for (int slot : slots) {
        clicks += MouseLine(turn - 2, SlotX(slot), SlotY(slot)) + ButtonLine(turn, true) +
                  ButtonLine(turn + 1, false) + MouseLine(turn + 2, 600, 450);
        turn += kClickEvery;
    }
    // The last slide ends 33 frames after its click; the next frame finds the puzzle solved.
    *won = turn - kClickEvery + 34;
    return clicks;
}

} // namespace

// The first game of a run, 3 attempts from solved (here they cancel out, so piece 7 was slid
// into the hole), solved by a click: the slide sound, the slide, and in the frame after it ends
// the solved picture with the fanfare, growing and fading over 100 frames; then the next shuffle,
// 7 attempts from the ticks of its frame, solved in turn.
TEST(TaquinReplay, WholeGamesSolvedEndInTheWinDisplayAndANewShuffle) {
    const HandShuffle first = ShuffleByHand(kShuffleTicks, 3);
    ASSERT_EQ(first.board, "0123456.7");
    int won = 0;
    const std::string firstClicks = SolvingClicks(first.solution, kFirstClick, &won);
    const int nextShuffle = won + 99;
    const HandShuffle second = ShuffleByHand(nextShuffle, 7);
    ASSERT_FALSE(second.solution.empty());
    int wonAgain = 0;
    const std::string clicks =
        firstClicks + SolvingClicks(second.solution, nextShuffle + 10, &wonAgain);
    const struct {
        const char* name;
        int turn;
    } shots[] = {
        {"shuffled", kFirstClick - 1}, {"sliding", won - 18},     {"solved", won - 1},
        {"win-first-frame", won},      {"win-halfway", won + 50}, {"win-last-frame", won + 98},
        {"next-shuffle", nextShuffle}, {"second-win", wonAgain},
    };
    std::vector<int> captures;
    for (const auto& shot : shots) {
        captures.push_back(shot.turn);
    }
    const std::string dir = replay::MakeWorkDir("taquin-solved");
    const replay::Wav solved = PlayCaptured(dir, kEnterTaquin + clicks, captures);
    for (const auto& shot : shots) {
        EXPECT_EQ(replay::CompareWithExpected(CapturePath(dir, shot.turn),
                                              replay::ExpectedPicture("taquin", shot.name)),
                  "")
            << shot.name;
    }

    const std::string idleDir = replay::MakeWorkDir("taquin-idle");
    const replay::Wav idle = PlayCaptured(idleDir, kEnterTaquin, captures);
    ASSERT_GE(solved.Frames(), kTurn * wonAgain);
    EXPECT_EQ(frames::OnsetOutsideTurn(frames::FirstSoundDifference(solved, idle, 0), kFirstClick),
              "")
        << "the first slide";
    // The slide sounds are over before each win; the fanfare starts with it.
    EXPECT_EQ(frames::OnsetOutsideTurn(
                  frames::FirstSoundDifference(solved, idle, (won - 3) * kTurn), won),
              "")
        << "the fanfare";
    // Against a run that solves the first game only, the second game's sounds.
    const std::string firstDir = replay::MakeWorkDir("taquin-first-only");
    const replay::Wav firstOnly = PlayCaptured(firstDir, kEnterTaquin + firstClicks, captures);
    EXPECT_EQ(frames::OnsetOutsideTurn(frames::FirstSoundDifference(solved, firstOnly, 0),
                                       nextShuffle + 10),
              "")
        << "the second game's first slide";
    EXPECT_EQ(
        frames::OnsetOutsideTurn(
            frames::FirstSoundDifference(solved, firstOnly, (wonAgain - 3) * kTurn), wonAgain),
        "")
        << "the second fanfare";
}

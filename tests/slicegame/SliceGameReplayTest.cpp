// SliceGame in the real program, run headless from scripts: a one-slice puzzle solved with the
// on-screen buttons and another with the arrow keys, each against a run that slides the other
// way at the same turns, so the sound that differs is the win's. The first puzzle comes from the
// game's own rules with the clock and the generator of its start.
#include "games/SliceGame.h"
#include "games/SliceGameState.h"

#include "platform/system/Random.h"
#include "platform/system/RunMode.h"
#include "support/MenuEntry.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::MouseLine;
using replay::Played;

// The press on the menu's SliceGame picture; the game deals its first puzzle in that turn.
const replay::Entry kEntry = replay::EnterGame(replay::Game::SliceGame);
// The first slide starts at 40, the next ones 40 turns apart.
constexpr int kFirstSlide = 40;
constexpr int kSlideGap = 40;
// A step of a 200-pixel picture takes 32 frames.
constexpr int kStepFrames = 32;

// How the first puzzle is solved: slide `steps` times, right or left.
struct Solution {
    bool right;
    int steps;
};

// The first puzzle of a run, dealt as the program deals it: the generator untouched since the
// program started, the clock at the start turn.
Solution FirstPuzzle() {
    SetDeterministic(true);
    BeginMainLoop();
    for (int k = 0; k < kEntry.startTurn; ++k) {
        AdvanceTurn();
    }
    pikoro::srand(1);
    slicegame::prevTargetAnimal = -1;
    sSGS = {0.5f, 1, 0, 0};
    SliceGame_CreateSlices(1, 0.5f);
    int column = 0;
    while (animalPlayGround.columnAnimal[column][0] != sSGS.targetAnimal) {
        ++column;
    }
    const int right = (2 - column + 5) % 5;
    return right <= 2 ? Solution{true, right} : Solution{false, 5 - right};
}

// Clicks on the right (or left) on-screen button, one per slide.
std::string ButtonClicks(bool right, int steps) {
    const int x = right ? 342 : 297;
    std::string lines = MouseLine(kFirstSlide - 5, x, 438);
    for (int s = 0; s < steps; ++s) {
        const int press = kFirstSlide + s * kSlideGap;
        lines += ButtonLine(press, true) + ButtonLine(press + 1, false);
    }
    return lines;
}

// Taps of the right (or left) arrow key, one per slide.
std::string KeyTaps(bool right, int steps) {
    const std::string key = right ? "right" : "left";
    std::string lines;
    for (int s = 0; s < steps; ++s) {
        const int press = kFirstSlide + s * kSlideGap;
        lines += "at " + std::to_string(press) + " key " + key + " down\n";
        lines += "at " + std::to_string(press + 1) + " key " + key + " up\n";
    }
    return lines;
}

} // namespace

// The buttons: a press is acted on in the next frame, each step takes 32 frames, and the frame
// that completes the last one plays the win; the board sinks and fades with the target, and a
// new puzzle rises in.
TEST(SliceGameReplay, AOneSlicePuzzleSolvedWithTheButtons) {
    const Solution solution = FirstPuzzle();
    ASSERT_GT(solution.steps, 0) << "a puzzle never starts solved";
    const int lastPress = kFirstSlide + (solution.steps - 1) * kSlideGap;
    const int win = lastPress + 1 + kStepFrames - 1;
    const std::vector<int> captures = {kFirstSlide + 16, win + 30, win + 130};
    const Played solved = replay::PlayScript(
        "slicegame-buttons", kEntry.Lines() + ButtonClicks(solution.right, solution.steps),
        captures, win + 131);
    const Played other = replay::PlayScript(
        "slicegame-buttons-other", kEntry.Lines() + ButtonClicks(!solution.right, solution.steps),
        {}, win + 131);
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(solved.wav, other.wav), win, "the win");
    replay::ExpectCapture(solved, kFirstSlide + 16, "slicegame", "buttons-sliding");
    replay::ExpectCapture(solved, win + 30, "slicegame", "buttons-end-effect");
    replay::ExpectCapture(solved, win + 130, "slicegame", "buttons-next-puzzle");
}

// The arrow keys: a key is taken in its own frame, so the win comes one frame earlier than with
// a button pressed at the same turn.
TEST(SliceGameReplay, AOneSlicePuzzleSolvedWithTheArrowKeys) {
    const Solution solution = FirstPuzzle();
    ASSERT_GT(solution.steps, 0);
    const int lastPress = kFirstSlide + (solution.steps - 1) * kSlideGap;
    const int win = lastPress + kStepFrames - 1;
    const std::vector<int> captures = {win, win + 1};
    const Played solved = replay::PlayScript(
        "slicegame-keys", kEntry.Lines() + KeyTaps(solution.right, solution.steps), captures,
        win + 40);
    const Played other = replay::PlayScript(
        "slicegame-keys-other", kEntry.Lines() + KeyTaps(!solution.right, solution.steps), captures,
        win + 40);
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(solved.wav, other.wav), win, "the win");
    replay::ExpectCapture(solved, win, "slicegame", "keys-solved");
    EXPECT_GT(frames::CountDifferences(solved.At(win + 1), other.At(win + 1)), 1000)
        << "the board of the solved puzzle begins to sink";
}

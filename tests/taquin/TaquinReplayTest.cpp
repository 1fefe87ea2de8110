// Taquin in the real program, run headless from scripts: a whole first game solved by clicks,
// its win display and fanfare and the new shuffle, against expected frames and a run without
// the clicks.
#include "ShuffleByHand.h"
#include "TaquinSlots.h"
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::ExpectOnsetInTurn;
using frames::FirstSoundDifference;
using frames::MouseLine;
using replay::Played;
using replay::PlayScript;

constexpr size_t kTurn = replay::kFramesPerTurn;

// The press on the menu's Taquin picture, in whose turn the game shuffles its first board from
// the tick count; the pointer then rests below the board.
const replay::Entry kEntry = replay::EnterGame(replay::Game::Taquin);
const std::string kEnterTaquin = kEntry.Lines() + MouseLine(6, 600, 450);
constexpr int kFirstClick = 20;
// A click, then the 33 frames of its slide and a spare one.
constexpr int kClickEvery = 35;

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
    const HandShuffle first = ShuffleByHand(kEntry.startTurn, 3);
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
    const int quit = captures.back() + 1;
    const Played solved = PlayScript("taquin-solved", kEnterTaquin + clicks, captures, quit);
    for (const auto& shot : shots) {
        replay::ExpectCapture(solved, shot.turn, "taquin", shot.name);
    }

    const Played idle = PlayScript("taquin-idle", kEnterTaquin, captures, quit);
    ASSERT_GE(solved.wav.Frames(), kTurn * wonAgain);
    ExpectOnsetInTurn(FirstSoundDifference(solved.wav, idle.wav), kFirstClick, "the first slide");
    // The slide sounds are over before each win; the fanfare starts with it.
    ExpectOnsetInTurn(FirstSoundDifference(solved.wav, idle.wav, (won - 3) * kTurn), won,
                      "the fanfare");
    // Against a run that solves the first game only, the second game's sounds.
    const Played firstOnly =
        PlayScript("taquin-first-only", kEnterTaquin + firstClicks, captures, quit);
    ExpectOnsetInTurn(FirstSoundDifference(solved.wav, firstOnly.wav), nextShuffle + 10,
                      "the second game's first slide");
    ExpectOnsetInTurn(FirstSoundDifference(solved.wav, firstOnly.wav, (wonAgain - 3) * kTurn),
                      wonAgain, "the second fanfare");
}

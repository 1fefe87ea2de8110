// Presses in the real program, replayed headless: a press held over from the menu, a double-click
// that starts a game, presses and key taps that begin and end within one turn, and the buttons
// other than the left one.
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using replay::Game;
using replay::Played;

// A point of the menu's Morpion picture right of the board, and one that also lies over the
// board's bottom-right cell.
const replay::Entry kBesideTheBoard = replay::EnterGameAt(Game::Morpion, 580, 355);
const replay::Entry kOverTheLastCell = replay::EnterGameAt(Game::Morpion, 520, 350);
// The pointer over the board's centre cell.
const std::string kCentreCell = "at 12 mouse 410 242\n";

// Plays the script in a fresh folder input-<name>, capturing the given turns, and quits at
// quitTurn.
Played Play(const std::string& name, const std::string& script, const std::vector<int>& captures,
            int quitTurn) {
    return replay::PlayScript("input-" + name, script, captures, quitTurn);
}

// The press on the Morpion picture, held for half a second into the game over its bottom-right
// cell, places nothing: the board and the sound are those of a press released at once.
TEST(PressReplay, APressHeldFromTheMenuIntoMorpionLeavesTheBoardEmpty) {
    const Played held =
        Play("held", kOverTheLastCell.pointer + "at 3 button down\nat 33 button up\n", {100}, 101);
    const Played brief = Play("brief", kOverTheLastCell.Lines(), {100}, 101);
    replay::ExpectCapture(brief, 100, "input", "morpion-empty-board");
    EXPECT_EQ(replay::CompareCaptures(held.CaptureFile(100), brief.CaptureFile(100)), "")
        << "an animal was placed";
    ASSERT_GT(held.wav.Frames(), 100 * replay::kFramesPerTurn);
    EXPECT_TRUE(held.wav.samples == brief.wav.samples) << "a click or the pig's answer sounded";
}

// A double-click on the Morpion picture, its second press over the board's bottom-right cell,
// starts the game and places nothing: the board stays empty and the pig silent, as after a single
// click. A separate click later places a dog.
TEST(PressReplay, ADoubleClickThatStartsMorpionIsOnePress) {
    const std::string later = kCentreCell + "at 20 button down\nat 20 button up\n";
    const Played twice =
        Play("double-click",
             kOverTheLastCell.Lines() + "at 9 button down double\n" + "at 10 button up\n" + later,
             {11, 45}, 46);
    const Played once = Play("single-click", kOverTheLastCell.Lines() + later, {11, 45}, 46);
    EXPECT_EQ(replay::CompareWithExpected(twice.CaptureFile(11), once.CaptureFile(11)), "")
        << "an animal was placed";
    replay::ExpectCapture(twice, 45, "input", "morpion-dog-in-the-centre");
    EXPECT_EQ(replay::CompareWithExpected(once.CaptureFile(45), twice.CaptureFile(45)), "");
    ASSERT_GT(twice.wav.Frames(), 45 * replay::kFramesPerTurn);
    EXPECT_TRUE(twice.wav.samples == once.wav.samples) << "a click or the pig's answer sounded";
}

// A press and its release within one turn starts the game and places a dog; a tap of Escape
// within one turn goes back to the menu.
TEST(PressReplay, PressesAndKeyTapsWithinOneTurnAreNotLost) {
    const Played run =
        Play("taps",
             kBesideTheBoard.pointer + "at 3 button down\nat 3 button up\n" + kCentreCell +
                 "at 20 button down\nat 20 button up\nat 60 key escape down\n"
                 "at 60 key escape up\n",
             {10, 45, 70}, 71);
    replay::ExpectCapture(run, 10, "input", "morpion-entered");
    replay::ExpectCapture(run, 45, "input", "morpion-dog-in-the-centre");
    replay::ExpectCapture(run, 70, "input", "menu-after-escape");
}

// The right and the middle buttons start a game as the left one does.
TEST(PressReplay, AnyMouseButtonIsTheButton) {
    for (const char* button : {"right", "middle"}) {
        SCOPED_TRACE(button);
        const Played run = Play(button,
                                kBesideTheBoard.pointer + "at 3 button " + button +
                                    " down\nat 4 button " + button + " up\n",
                                {10}, 11);
        replay::ExpectCapture(run, 10, "input", "morpion-entered");
    }
}

} // namespace

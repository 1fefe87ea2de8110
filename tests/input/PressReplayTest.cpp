// Presses in the real program, replayed headless: a press held over from the menu, a double-click
// that starts a game, presses and key taps that begin and end within one turn, and the buttons
// other than the left one.
#include "InputReplay.h"
#include "support/Replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using inputreplay::Expected;
using inputreplay::Play;

// A point of the menu's Morpion picture right of the board, and one that also lies over the
// board's bottom-right cell.
const std::string kBesideTheBoard = "at 0 mouse 580 355\n";
const std::string kOverTheLastCell = "at 0 mouse 520 350\n";
// The pointer over the board's centre cell.
const std::string kCentreCell = "at 12 mouse 410 242\n";

std::string SoundOf(const std::string& capturePath) {
    return capturePath.substr(0, capturePath.rfind('/')) + "/sound.wav";
}

// The press on the Morpion picture, held for half a second into the game over its bottom-right
// cell, places nothing: the board and the sound are those of a press released at once.
TEST(PressReplay, APressHeldFromTheMenuIntoMorpionLeavesTheBoardEmpty) {
    const std::vector<std::string> held =
        Play("held", kOverTheLastCell + "at 3 button down\nat 33 button up\n", {100}, 101);
    const std::vector<std::string> brief =
        Play("brief", kOverTheLastCell + "at 3 button down\nat 4 button up\n", {100}, 101);
    EXPECT_EQ(replay::CompareWithExpected(brief[0], Expected("morpion-empty-board")), "");
    EXPECT_EQ(replay::CompareCaptures(held[0], brief[0]), "") << "an animal was placed";
    const replay::Wav heldSound = replay::LoadWav(SoundOf(held[0]));
    const replay::Wav briefSound = replay::LoadWav(SoundOf(brief[0]));
    ASSERT_GT(heldSound.Frames(), 100 * replay::kFramesPerTurn);
    EXPECT_TRUE(heldSound.samples == briefSound.samples) << "a click or the pig's answer sounded";
}

// A double-click on the Morpion picture, its second press over the board's bottom-right cell,
// starts the game and places nothing: the board stays empty and the pig silent, as after a single
// click. A separate click later places a dog.
TEST(PressReplay, ADoubleClickThatStartsMorpionIsOnePress) {
    const std::string later = kCentreCell + "at 20 button down\nat 20 button up\n";
    const std::vector<std::string> twice =
        Play("double-click",
             kOverTheLastCell + "at 3 button down\nat 4 button up\nat 9 button down double\n" +
                 "at 10 button up\n" + later,
             {11, 45}, 46);
    const std::vector<std::string> once =
        Play("single-click", kOverTheLastCell + "at 3 button down\nat 4 button up\n" + later,
             {11, 45}, 46);
    EXPECT_EQ(replay::CompareWithExpected(twice[0], once[0]), "") << "an animal was placed";
    EXPECT_EQ(replay::CompareWithExpected(twice[1], Expected("morpion-dog-in-the-centre")), "")
        << "the later click placed no dog, or the double-click placed one";
    EXPECT_EQ(replay::CompareWithExpected(once[1], twice[1]), "");
    const replay::Wav twiceSound = replay::LoadWav(SoundOf(twice[0]));
    ASSERT_GT(twiceSound.Frames(), 45 * replay::kFramesPerTurn);
    EXPECT_TRUE(twiceSound.samples == replay::LoadWav(SoundOf(once[0])).samples)
        << "a click or the pig's answer sounded";
}

// A press and its release within one turn starts the game and places a dog; a tap of Escape
// within one turn goes back to the menu.
TEST(PressReplay, PressesAndKeyTapsWithinOneTurnAreNotLost) {
    const std::vector<std::string> frames =
        Play("taps",
             kBesideTheBoard + "at 3 button down\nat 3 button up\n" + kCentreCell +
                 "at 20 button down\nat 20 button up\nat 60 key escape down\n"
                 "at 60 key escape up\n",
             {10, 45, 70}, 71);
    EXPECT_EQ(replay::CompareWithExpected(frames[0], Expected("morpion-entered")), "")
        << "the game did not start";
    EXPECT_EQ(replay::CompareWithExpected(frames[1], Expected("morpion-dog-in-the-centre")), "")
        << "no dog";
    EXPECT_EQ(replay::CompareWithExpected(frames[2], Expected("menu-after-escape")), "")
        << "still in the game";
}

// The right and the middle buttons start a game as the left one does.
TEST(PressReplay, AnyMouseButtonIsTheButton) {
    for (const char* button : {"right", "middle"}) {
        const std::vector<std::string> frames = Play(button,
                                                     kBesideTheBoard + "at 3 button " + button +
                                                         " down\nat 4 button " + button + " up\n",
                                                     {10}, 11);
        EXPECT_EQ(replay::CompareWithExpected(frames[0], Expected("morpion-entered")), "")
            << button;
    }
}

} // namespace

// Memory in the real program, run headless from a script: a wrong pair, then the whole board
// solved pair by pair, down to the final flower and the new deal, compared with expected frames.
#include "MemoryBoard.h"

#include "app/MenuState.h"
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"
#include "support/ScratchData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::MouseLine;

// The press on the menu's Memory picture; the game deals in its turn, seeded with that turn's
// tick count.
const replay::Entry kEntry = replay::EnterGame(replay::Game::Memory);
constexpr int kPairTurns = 110; // longer than the 100-frame pause after a pair

// A click on card i: the pointer moves there at turn t, the button goes down at t + 1 and up at
// t + 2.
std::string Click(int i, int t) {
    return MouseLine(t, memory_test::BackX(i), memory_test::BackY(i)) + ButtonLine(t + 1, true) +
           ButtonLine(t + 2, false);
}

} // namespace

// Two different cards stay face up; the next card hides them; every pair then found fades out
// with its piece; the empty board gives way to the flower, and a fresh board is dealt.
TEST(MemoryReplay, AWholeBoardIsSolvedDownToTheFlowerAndANewDeal) {
    const auto deal = memory_test::DealFor(kEntry.startTurn);
    int first[8], second[8];
    for (int v = 0; v < 8; ++v) {
        first[v] = second[v] = -1;
    }
    for (int i = 0; i < 16; ++i) {
        (first[deal[i]] < 0 ? first[deal[i]] : second[deal[i]]) = i;
    }
    // A wrong pair: card 0 and the first card of another value.
    const int other = first[deal[0] == 0 ? 1 : 0];
    std::ostringstream script;
    script << Click(0, 10) << Click(other, 14);
    // The pairs in an order that starts with a third card outside the wrong pair.
    std::vector<int> order;
    for (int v = 0; v < 8; ++v) {
        if (v != deal[0] && v != deal[other]) {
            order.push_back(v);
        }
    }
    order.push_back(deal[0]);
    order.push_back(deal[other]);
    int t = 30;
    for (int v : order) {
        script << Click(first[v], t) << Click(second[v], t + 4);
        t += kPairTurns;
    }
    script << MouseLine(t, 600, 460);
    const int lastPair = t - kPairTurns;
    // The last pair is compared in the turn after its second card; 100 turns of pause follow, the
    // next turn starts the flower, which lasts 200 turns.
    const int flowerStart = lastPair + 4 + 1 + 1 + 100;
    const struct {
        const char* name;
        int turn;
    } shots[] = {{"wrong-pair", 25},           {"third-card", 32},
                 {"pair-fading", 60},          {"half-solved", lastPair - 300},
                 {"flower", flowerStart + 60}, {"new-deal", flowerStart + 205}};
    std::vector<int> turns;
    for (const auto& shot : shots) {
        turns.push_back(shot.turn);
    }
    const int quit = flowerStart + 206;
    const replay::Played run =
        replay::PlayScript("memory-whole-board", kEntry.Lines() + script.str(), turns, quit);
    for (const auto& shot : shots) {
        replay::ExpectCapture(run, shot.turn, "memory", shot.name);
    }
    const replay::Wav& wav = run.wav;
    EXPECT_GT(wav.PeakIn(0, wav.Frames()), 1000) << "the game music and its effects are heard";
    // The same run without the clicks: the sound parts at the first click, in its turn.
    std::string unclicked = kEntry.Lines();
    std::istringstream lines(script.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("button") == std::string::npos) {
            unclicked += line + "\n";
        }
    }
    const replay::Played idle = replay::PlayScript("memory-whole-board-idle", unclicked, {}, quit);
    const size_t parting = frames::FirstSoundDifference(wav, idle.wav);
    EXPECT_GE(parting, 11 * replay::kFramesPerTurn) << "the parting click is pressed at turn 11";
    EXPECT_LT(parting, 11 * replay::kFramesPerTurn + 100)
        << "onset at turn " << parting / replay::kFramesPerTurn;
}

// Without its background the game does not start: the press leaves the child in the menu, only
// Memory's picture shakes, and 36 turns later the menu is as it was without the press.
TEST(MemoryReplay, WithoutItsBackgroundMemoryDoesNotStartAndItsPictureShakes) {
    scratch::ScratchData data("memory-no-background");
    ASSERT_TRUE(data.Break("data/gfx/memory/back.tga", scratch::Damage::Missing));
    const std::string program = data.CopyOfTheProgram();
    const auto run = [&](const std::string& name, const std::string& input, bool press) {
        const replay::Played played = replay::PlayScriptWith(program, name, input, {10, 40}, 41);
        EXPECT_EQ(played.errorOutput.find("back.tga") != std::string::npos, press)
            << "the missing picture is named when the game tries to start";
        return played;
    };
    const replay::Played pressed = run("memory-no-background-pressed", kEntry.Lines(), true);
    const replay::Played still = run("memory-no-background-still", kEntry.pointer, false);
    ASSERT_EQ(pressed.At(10).width, 640);
    const frames::Box shaken = frames::DifferenceBounds(pressed.At(10), still.At(10), {});
    EXPECT_GT(shaken.right, 0) << "the picture shakes";
    const MenuRect& picture = menuHotRects[static_cast<int>(replay::Game::Memory)];
    const frames::Box memory =
        frames::Box{picture.left, picture.top, picture.right, picture.bottom}.Grown(30);
    EXPECT_GE(shaken.left, memory.left);
    EXPECT_LE(shaken.right, memory.right);
    EXPECT_GE(shaken.top, memory.top);
    EXPECT_LE(shaken.bottom, memory.bottom);
    EXPECT_EQ(frames::CountDifferences(pressed.At(40), still.At(40)), 0)
        << "the shake is over and the menu is as before";
}

// Escape leaves for the menu and a second press starts a fresh board: after the card turned in
// the first visit, the frames are those of a run in which no card was turned.
TEST(MemoryReplay, EscapeGoesBackToTheMenuAndASecondVisitDealsAnew) {
    const std::string path = kEntry.Lines() +
                             MouseLine(10, memory_test::BackX(5), memory_test::BackY(5)) +
                             "at 30 key escape down\nat 31 key escape up\n" +
                             replay::EnterGame(replay::Game::Memory, 33, 40).Lines();
    const auto run = [&](const std::string& name, const std::string& clicks) {
        return replay::PlayScript(name, path + clicks, {29, 35, 50}, 51).frames;
    };
    auto played = run("memory-visit-played", ButtonLine(11, true) + ButtonLine(12, false));
    auto idle = run("memory-visit-idle", "");
    ASSERT_EQ(played[29].width, 640);
    EXPECT_GT(frames::CountDifferences(played[29], idle[29]), 1000) << "a card was turned";
    EXPECT_GT(frames::CountDifferences(played[35], played[29]), 100000) << "the menu is back";
    EXPECT_EQ(frames::CountDifferences(played[35], idle[35]), 0);
    EXPECT_EQ(frames::CountDifferences(played[50], idle[50]), 0) << "the second visit";
    EXPECT_GT(frames::CountDifferences(played[50], played[35]), 100000) << "Memory again";
}

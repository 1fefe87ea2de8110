// Matching in the real program, run headless from scripts: a whole puzzle dragged into place,
// with a drop that flies home on the way, ending in the win sound, the fade-out and a new puzzle
// fading in, against expected frames and runs that differ only in their drops.
#include "DealByHand.h"
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"
#include "support/ScratchData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frames::ButtonLine;
using frames::MouseLine;
using replay::Played;
using replay::PlayScript;

constexpr size_t kTurn = replay::kFramesPerTurn;

// The menu's Matching picture is pressed at turn 3, when the game seeds its deal from the
// millisecond count 3 * 50 / 3, and released at 4; the pointer then rests in the top left
// corner.
const std::string kEnterMatching =
    replay::EnterGame(replay::Game::Matching).Lines() + MouseLine(6, 20, 20);
constexpr unsigned kDealMilliseconds = 50;
// The silhouettes' places.
constexpr int kPlaces[5][2] = {{200, 20}, {340, 20}, {120, 170}, {260, 170}, {400, 170}};

// Script lines dragging the animal in row place `animal` from turn `turn`: pressed on it, carried
// so that its corner lands at (x, y) and let go four turns after the press.
std::string Drag(int turn, int animal, int x, int y) {
    return MouseLine(turn - 1, 128 * animal + 64, 414) + ButtonLine(turn, true) +
           MouseLine(turn + 2, x + 75, y + 90) + ButtonLine(turn + 4, false) +
           MouseLine(turn + 5, 20, 20);
}

} // namespace

TEST(MatchingReplay, AWholePuzzleDraggedIntoPlaceFadesOutIntoANewOne) {
    const HandDeal deal = DealByHand(kDealMilliseconds);
    ASSERT_EQ(deal.silhouettes, (std::vector<int>{0, 0, 0, 2, 1}));
    ASSERT_EQ(deal.row, (std::vector<int>{0, 2, 0, 0, 1}));
    // The dog of row place 0 dropped on the frog's silhouette flies home first.
    constexpr int kWrongDrop = 30;
    std::string path = Drag(kWrongDrop, 0, kPlaces[3][0], kPlaces[3][1]);
    // Then each animal onto the first free silhouette of its kind, 3 pixels off.
    std::vector<bool> filled(5, false);
    int turn = 50;
    std::string lastDrag, missedLastDrag;
    for (int animal = 0; animal < 5; ++animal, turn += 8) {
        int place = 0;
        while (filled[place] || deal.silhouettes[place] != deal.row[animal]) {
            ++place;
        }
        filled[place] = true;
        const std::string drag = Drag(turn, animal, kPlaces[place][0] + 3, kPlaces[place][1] - 3);
        if (animal < 4) {
            path += drag;
        } else {
            lastDrag = drag;
            missedLastDrag = Drag(turn, animal, 425, 60);
        }
    }
    const int won = turn - 8 + 4;
    const struct {
        const char* name;
        int turn;
    } shots[] = {
        {"dealt", kWrongDrop - 1}, {"flying-home", kWrongDrop + 4 + 6},
        {"four-placed", won - 1},  {"won", won},
        {"fading-out", won + 20},  {"new-puzzle-fading-in", won + 46},
        {"new-puzzle", won + 70},
    };
    std::vector<int> captures;
    for (const auto& shot : shots) {
        captures.push_back(shot.turn);
    }
    const int quit = captures.back() + 1;
    const Played solved =
        PlayScript("matching-solved", kEnterMatching + path + lastDrag, captures, quit);
    for (const auto& shot : shots) {
        replay::ExpectCapture(solved, shot.turn, "matching", shot.name);
    }

    // Every drop clicks in the turn it is let go, the first one flying home too.
    const Played idle = PlayScript("matching-idle", kEnterMatching, captures, quit);
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(solved.wav, idle.wav), kWrongDrop + 4,
                              "the click of the first drop");
    // The fifth animal placed plays the win sound over its click: a run that drops it beside its
    // silhouette in the same turn clicks alike and sounds the same until then.
    const Played missed =
        PlayScript("matching-missed", kEnterMatching + path + missedLastDrag, captures, quit);
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(solved.wav, missed.wav), won,
                              "the win sound");
}

// A copy of the program whose data folder lacks Matching's background: pressing Matching names
// the missing picture, shakes it and leaves a working menu, from which Morpion starts.
TEST(MatchingReplay, WithoutItsBackgroundTheMenuStaysAndShakesThePicture) {
    scratch::ScratchData data("matching-no-background");
    ASSERT_TRUE(data.Break("data/gfx/memory/back.tga", scratch::Damage::Missing));
    const std::string script =
        kEnterMatching + replay::EnterGameAt(replay::Game::Morpion, 580, 355, 40, 60).Lines();
    const Played run = replay::PlayScriptWith(data.CopyOfTheProgram(), "matching-no-background",
                                              script, {8, 50, 70}, 71);
    EXPECT_NE(run.errorOutput.find(data.Base() + "/data/gfx/memory/back.tga"), std::string::npos)
        << run.errorOutput;
    const struct {
        const char* name;
        int turn;
    } shots[] = {{"refused-shaking", 8}, {"refused-menu-back", 50}, {"refused-then-morpion", 70}};
    for (const auto& shot : shots) {
        replay::ExpectCapture(run, shot.turn, "matching", shot.name);
    }
}

// Play with a scripted switch in the real program, on every screen: the highlight seen in the
// captures and its steps counted in turns, and each choice compared with the mouse press that
// makes the same move, so that the games' rules are seen to be those of the mouse.
#include "Highlight.h"
#include "matching/DealByHand.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using frames::Box;
using replay::Image;
using namespace highlight;

// The program's turns a step of the highlight lasts unless set otherwise, and the first turn of
// the first step (the screen offers its choices at the end of turn 0).
constexpr int kStep = 90;
constexpr int kFirstStep = 1;
// The script's own mouse rests here, away from every choice.
constexpr int kRestX = 10, kRestY = 10;

// A turn well inside step n (counting from 1) of a screen whose choices came at turn `from`.
int TurnInStep(int n, int from = kFirstStep, int step = kStep) {
    return from + step * (n - 1) + 10;
}

std::string At(int turn, const std::string& what) {
    return "at " + std::to_string(turn) + " " + what + "\n";
}

// The switch pressed and let go during the turn.
std::string Switch(int turn, const std::string& key = "space") {
    return At(turn, "key " + key + " down") + At(turn + 1, "key " + key + " up");
}

// What the switch does at turn P the mouse does thus: to the choice at P, pressed at P + 1 (when
// the switch's press comes), let go there at P + 2, back at rest from P + 3 (or, leaving the menu
// for a game, where the switch's highlight anchors to the mouse as it lets go, from P + 2).
std::string MouseChoice(int turn, int x, int y, int restAfter = 3) {
    return frames::MouseLine(turn, x, y) + frames::ButtonLine(turn + 1, true) +
           frames::ButtonLine(turn + 2, false) +
           frames::MouseLine(turn + restAfter, kRestX, kRestY);
}

struct SwitchRun {
    replay::RunResult result;
    std::map<int, Image> frames;
};

// Plays the script (the mouse at rest from turn 0) with the options, capturing the turns, and
// quits at quitTurn; a capture that was not written (the program ended first) stays empty.
SwitchRun Play(const std::string& name, const std::vector<std::string>& args,
               const std::string& script, const std::vector<int>& captures, int quitTurn) {
    const std::string dir = replay::MakeWorkDir("switchplay-" + name);
    std::string text = frames::MouseLine(0, kRestX, kRestY) + script;
    for (int turn : captures) {
        text += At(turn, "capture " + frames::CapturePath(dir, turn));
    }
    text += At(quitTurn, "quit");
    SwitchRun run;
    run.result = replay::RunScript(dir, text, args);
    EXPECT_EQ(run.result.status, 0) << name << ": " << run.result.errorOutput;
    for (int turn : captures) {
        run.frames[turn] = replay::LoadPng(frames::CapturePath(dir, turn));
    }
    return run;
}

TEST(SwitchPlay, TheHighlightStepsThroughTheMenuInTurns) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string script;
        std::map<int, int> framedAt; // turn: the menu choice framed (-1 none)
    } cases[] = {
        {"off", {}, "", {{5, -1}, {95, -1}}},
        {"one-switch",
         {"--switch"},
         "",
         {{1, 0}, {90, 0}, {91, 1}, {180, 1}, {181, 2}, {631, 7}, {721, 0}}},
        {"quick", {"--switch", "--scan-step", "0.75"}, "", {{45, 0}, {46, 1}, {91, 2}}},
        {"slow", {"--switch", "--scan-step", "4"}, "", {{240, 0}, {241, 1}}},
        {"two-switches",
         {"--two-switches"},
         Switch(100) + Switch(150),
         {{99, 0}, {100, 1}, {149, 1}, {150, 2}, {400, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> captures;
        for (const auto& [turn, framed] : c.framedAt) {
            captures.push_back(turn);
        }
        const SwitchRun run =
            Play(std::string("menu-") + c.name, c.args, c.script, captures, captures.back() + 1);
        for (const auto& [turn, framed] : c.framedAt) {
            EXPECT_EQ(FramedMenuChoice(run.frames.at(turn)), framed) << "turn " << turn;
        }
    }
}

TEST(SwitchPlay, TheMenusChoiceOnStepNStartsTheNthPicturesGameAsTheMouseWould) {
    for (int n : {1, 3, 6, 7}) {
        const MenuChoice& choice = kMenu[n - 1];
        SCOPED_TRACE(choice.game);
        const int press = TurnInStep(n);
        const int later = press + 30;
        const std::vector<int> captures = {press, later};
        const SwitchRun bySwitch = Play(std::string("menu-switch-") + choice.game, {"--switch"},
                                        Switch(press), captures, later + 1);
        const SwitchRun byMouse = Play(
            std::string("menu-mouse-") + choice.game, {"--switch"},
            MouseChoice(press, CentreX(choice.box), CentreY(choice.box), 2), captures, later + 1);
        EXPECT_GT(frames::CountDifferences(bySwitch.frames.at(press), bySwitch.frames.at(later)),
                  100000)
            << "no game started";
        EXPECT_EQ(frames::CountDifferences(bySwitch.frames.at(later), byMouse.frames.at(later)), 0);
    }
}

TEST(SwitchPlay, TheDoorsChoiceQuits) {
    const int press = TurnInStep(8);
    const SwitchRun run =
        Play("door", {"--switch"}, Switch(press), {press, press + 5}, press + 100);
    EXPECT_EQ(run.frames.at(press).width, 640);
    EXPECT_EQ(run.frames.at(press + 5).width, 0) << "the program went on after the door";
}

// Morpion's cells, numbered as the game does: 3 * column + row.
Box MorpionCell(int n) {
    const int left = 260 + 100 * (n / 3), top = 90 + 100 * (n % 3);
    return {left, top, left + 100, top + 100};
}

TEST(SwitchPlay, AChoiceOnTheThirdStepPlacesADogInTheThirdEmptyCell) {
    const int press = TurnInStep(3);
    const int later = press + 30;
    const std::vector<int> captures = {press, later};
    const std::vector<std::string> args = {"--switch", "--launch", "morpion"};
    const SwitchRun bySwitch = Play("morpion-switch", args, Switch(press), captures, later + 1);
    const Box cell = MorpionCell(2);
    EXPECT_TRUE(FramedByHighlight(bySwitch.frames.at(press), cell));
    const SwitchRun byMouse =
        Play("morpion-mouse", args, MouseChoice(press, CentreX(cell), CentreY(cell)), captures,
             later + 1);
    EXPECT_GT(
        frames::CountDifferencesIn(bySwitch.frames.at(press), bySwitch.frames.at(later), cell, 8),
        1000)
        << "no dog came into the cell";
    EXPECT_EQ(frames::CountDifferences(bySwitch.frames.at(later), byMouse.frames.at(later)), 0);
}

// Matching's silhouettes (their corner) and a held animal's grip from its corner.
constexpr int kSilhouettes[5][2] = {{200, 20}, {340, 20}, {120, 170}, {260, 170}, {400, 170}};
constexpr int kGripX = 75, kGripY = 90;

TEST(SwitchPlay, AnAnimalChosenAndDroppedOnItsSilhouetteCompletesIt) {
    // Started at turn 0, the puzzle is dealt from a generator seeded with 0.
    const HandDeal deal = DealByHand(0);
    int silhouette = 0;
    while (deal.silhouettes[silhouette] != deal.row[0]) {
        ++silhouette;
    }
    // The first animal is picked up on the first step; the silhouettes then take over, from
    // the turn after the press.
    const int grab = TurnInStep(1) - 5;
    const int drop = TurnInStep(silhouette + 1, grab + 2);
    const int later = drop + 20;
    const std::vector<std::string> args = {"--switch", "--launch", "matching"};
    const SwitchRun bySwitch =
        Play("matching-switch", args, Switch(grab) + Switch(drop), {grab, drop, later}, later + 1);
    const int x = kSilhouettes[silhouette][0], y = kSilhouettes[silhouette][1];
    const Box place = {x, y, x + 128, y + 130};
    EXPECT_TRUE(FramedByHighlight(bySwitch.frames.at(drop), place));
    // The same drag with the mouse: pressed on the animal, moved onto the place, let go there.
    const std::string drag = frames::MouseLine(grab, 64, 414) + frames::ButtonLine(grab + 1, true) +
                             frames::MouseLine(grab + 2, x + kGripX, y + kGripY) +
                             frames::ButtonLine(drop + 1, false) +
                             frames::MouseLine(drop + 2, kRestX, kRestY);
    const SwitchRun byMouse =
        Play("matching-mouse", {"--launch", "matching"}, drag, {later}, later + 1);
    const Image& done = bySwitch.frames.at(later);
    EXPECT_GT(frames::CountDifferencesIn(bySwitch.frames.at(grab), done, place, 8), 1000)
        << "the silhouette still shows";
    EXPECT_EQ(frames::CountDifferencesIn(done, byMouse.frames.at(later), place), 0);
}

// Room for the drawn cursor with its hot spot at (x, y).
Box AroundCursor(int x, int y) { return {x - 16, y - 16, x + 40, y + 40}; }

TEST(SwitchPlay, OnEveryGameAChoiceMovesAsAClickAtItsCentreDoes) {
    const struct {
        const char* game;
        int press; // a turn in the step whose choice is made
    } cases[] = {
        {"memory", TurnInStep(4)}, {"slicegame", TurnInStep(3)}, {"slicegame", TurnInStep(4)},
        {"taquin", TurnInStep(2)}, {"blocgame", TurnInStep(3)},  {"musical", 700},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.game) + "-" + std::to_string(c.press);
        SCOPED_TRACE(name);
        const int later = c.press + 30;
        const std::vector<std::string> off = {"--launch", c.game};
        std::vector<std::string> on = off;
        on.push_back("--switch");
        const SwitchRun plain = Play(name + "-off", off, "", {c.press, later}, later + 1);
        const SwitchRun bySwitch =
            Play(name + "-switch", on, Switch(c.press), {c.press, later}, later + 1);
        const Box choice = FindHighlight(bySwitch.frames.at(c.press), plain.frames.at(c.press));
        ASSERT_GT(choice.right, choice.left) << "nothing highlighted at turn " << c.press;
        const SwitchRun byMouse =
            Play(name + "-mouse", off, MouseChoice(c.press, CentreX(choice), CentreY(choice)),
                 {later}, later + 1);
        const Image& moved = byMouse.frames.at(later);
        EXPECT_GT(
            frames::CountDifferences(plain.frames.at(later), moved, {AroundCursor(kRestX, kRestY)}),
            100)
            << "the click at the choice's centre moved nothing";
        // Beside the highlight and the cursor where it now is, the frames are the same.
        const Image& chosen = bySwitch.frames.at(later);
        const Box now = FindHighlight(chosen, moved);
        EXPECT_EQ(frames::CountDifferences(chosen, moved,
                                           {now.Grown(8), AroundCursor(CentreX(now), CentreY(now)),
                                            AroundCursor(kRestX, kRestY)}),
                  0)
            << [&] {
                   const Box d = frames::DifferenceBounds(chosen, moved,
                                                          {now.Grown(8),
                                                           AroundCursor(CentreX(now), CentreY(now)),
                                                           AroundCursor(kRestX, kRestY)});
                   return std::to_string(d.left) + "," + std::to_string(d.top) + " " +
                          std::to_string(d.right) + "," + std::to_string(d.bottom) + " now " +
                          std::to_string(now.left) + "," + std::to_string(now.top) + " " +
                          std::to_string(now.right) + "," + std::to_string(now.bottom);
               }();
    }
}

} // namespace

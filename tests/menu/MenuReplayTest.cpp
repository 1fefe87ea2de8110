// The menu in the real program, replaying scripts headless: presses on borders, the quit picture
// from every side, Morpion and the way back, the pulse seen in captured frames, the overlaps and
// the menu music.
#include "app/MenuState.h"
#include "support/MenuEntry.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace {
using frames::Box;
using frames::ButtonLine;
using frames::CaptureLines;
using frames::CapturePath;
using frames::DifferenceBounds;
using frames::MouseLine;
using replay::Image;
using replay::LoadPng;
using replay::MakeWorkDir;
using replay::RunScript;

// The pictures' rectangles, as the menu hit-tests them.
std::vector<Box> Rects() {
    std::vector<Box> rects;
    for (const MenuRect& r : menuHotRects) {
        rects.push_back({r.left, r.top, r.right, r.bottom});
    }
    return rects;
}
const std::vector<Box> kRects = Rects();
constexpr int kMorpion = static_cast<int>(replay::Game::Morpion);
// A pointer position on the star field, on no picture.
constexpr int kRestX = 60, kRestY = 350;
constexpr int kCursorSize = 64; // larger than the cursor picture, whatever its art

// A point on a border counts as outside, as in the menu's own hit test, so the border positions
// tried below can count as lying in no picture.
bool StrictlyInside(const Box& r, int x, int y) {
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

// The rectangles overlap, so a point on one picture's border may lie inside another and has to be
// checked against all of them.
bool InsideAny(int x, int y) {
    for (const Box& r : kRects) {
        if (StrictlyInside(r, x, y)) {
            return true;
        }
    }
    return false;
}

// A capture file on disk is the evidence that the program got as far as presenting that turn.
bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Where the cursor of the pointer at (x, y) may have drawn.
Box CursorArea(int x, int y) {
    // The picture's point (15, 15) sits on the pointer, so its corner is 15 pixels up and left.
    // Comparisons leave this area out when two runs hold the pointer in different places.
    return {x - 15, y - 15, x - 15 + kCursorSize, y - 15 + kCursorSize};
}

TEST(MenuReplay, TheQuitPictureEndsTheProgramWithStatus0AfterItsFrameIsPresented) {
    // In the four held cases the button goes down at turn 0 with the pointer exactly on a border,
    // which does nothing. At turn 4 one pixel inward, such as 551 to 552, ends the program: a
    // button already held counts, not only a fresh press. The overlap case lies in Morpion's
    // rectangle too, and the quit picture wins.
    const struct {
        const char* name;
        std::string script;
        int quitTurn;
    } cases[] = {
        {"press", MouseLine(0, 600, 450) + ButtonLine(5, true), 5},
        {"overlap-with-morpion", MouseLine(0, 560, 425) + ButtonLine(3, true), 3},
        {"held-from-the-left",
         ButtonLine(0, true) + MouseLine(0, 551, 447) + MouseLine(4, 552, 447), 4},
        {"held-from-above", ButtonLine(0, true) + MouseLine(0, 620, 420) + MouseLine(4, 620, 421),
         4},
        {"held-from-the-right",
         ButtonLine(0, true) + MouseLine(0, 635, 447) + MouseLine(4, 634, 447), 4},
        {"held-from-below", ButtonLine(0, true) + MouseLine(0, 593, 475) + MouseLine(4, 593, 474),
         4},
    };
    for (const auto& c : cases) {
        const std::string dir = MakeWorkDir(std::string("menu-quit-") + c.name);
        // The script has no quit line, so only the picture can end the run early. Captures are
        // asked for up to turn 12, beyond each quitTurn, so that the first missing file shows
        // where the program stopped.
        const replay::RunResult run = RunScript(dir, c.script + CaptureLines(dir, 0, 12));
        EXPECT_EQ(run.status, 0) << c.name << ": " << run.errorOutput;
        for (int turn = 0; turn <= c.quitTurn; turn++) {
            EXPECT_TRUE(Exists(CapturePath(dir, turn))) << c.name << " turn " << turn;
        }
        EXPECT_FALSE(Exists(CapturePath(dir, c.quitTurn + 1))) << c.name;
    }
}

TEST(MenuReplay, APressOnABorderLineChangesNothingOnScreen) {
    // Every side of every picture, at the point nearest its middle that lies in no picture; the
    // same moves played again without the button must give the same frames.
    std::string moves, presses;
    std::vector<int> pressTurns;
    int turn = 0;
    for (const Box& r : kRects) {
        const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
        const int sides[4][2] = {{r.left, -1}, {r.right, -1}, {-1, r.top}, {-1, r.bottom}};
        for (const auto& side : sides) {
            for (int d = 0;; d = d > 0 ? -d : 1 - d) {
                const int x = side[0] >= 0 ? side[0] : midX + d;
                const int y = side[1] >= 0 ? side[1] : midY + d;
                if (!InsideAny(x, y)) {
                    moves += MouseLine(turn, x, y);
                    presses += ButtonLine(turn, true) + ButtonLine(turn + 2, false);
                    pressTurns.push_back(turn);
                    break;
                }
            }
            turn += 3;
        }
    }
    std::vector<int> captures;
    for (int t : pressTurns) {
        captures.push_back(t + 1);
    }
    const replay::Played pressed =
        replay::PlayScript("menu-border-pressed", moves + presses, captures, turn + 1);
    const replay::Played still = replay::PlayScript("menu-border-still", moves, captures, turn + 1);
    for (int t : captures) {
        ASSERT_EQ(pressed.At(t).width, 640) << "turn " << t;
        // Tolerance 0: a press must not change a single channel of the frame by even one step.
        ASSERT_EQ(frames::CountDifferences(pressed.At(t), still.At(t), 0), 0) << "turn " << t;
    }
}

TEST(MenuReplay, MorpionStartsOnAPressAndEscapeBringsBackTheMenuAsItWasLeft) {
    const replay::Entry entry = replay::EnterGame(replay::Game::Morpion, 0, 5);
    const replay::Played pressed = replay::PlayScript(
        "menu-morpion-pressed", entry.Lines() + "at 40 key escape down\nat 41 key escape up\n",
        {4, 20, 60}, 61);
    const replay::Played still =
        replay::PlayScript("menu-morpion-still", entry.pointer, {4, 20, 25}, 26);
    EXPECT_EQ(frames::CountDifferences(pressed.At(4), still.At(4)), 0);
    EXPECT_GT(frames::CountDifferences(pressed.At(20), still.At(20)), 640 * 480 / 3)
        << "Morpion's screen replaces the menu";
    // The menu's frames stood still while Morpion ran (turns 5 to 40), so turn 60 shows what the
    // uninterrupted menu showed at turn 25.
    EXPECT_EQ(frames::CountDifferences(pressed.At(60), still.At(25)), 0);
    replay::ExpectCapture(pressed, 4, "menu", "pointer-on-morpion");
    replay::ExpectCapture(pressed, 20, "menu", "morpion-started");
}

// The star field is left out under the opaque middles of the pictures drawn over it; in the frame
// of a press that starts a game, the pictures after the pressed one are not drawn, and the star
// field shows where they were (never the picture the frame before left there).
TEST(MenuReplay, APressStartingAGameShowsTheStarFieldWhereTheLaterPicturesWere) {
    const replay::Entry entry = replay::EnterGame(replay::Game::Taquin, 0, 5);
    const replay::Played pressed =
        replay::PlayScript("menu-taquin-pressed", entry.Lines(), {4, 5}, 6);
    const frames::Box morpionMiddle{468, 288, 588, 412};
    const int area =
        (morpionMiddle.right - morpionMiddle.left) * (morpionMiddle.bottom - morpionMiddle.top);
    EXPECT_GT(frames::CountDifferencesIn(pressed.At(4), pressed.At(5), morpionMiddle),
              area * 9 / 10);
}

TEST(MenuReplay, TheHoveredPictureSwellsAboutItsCentreAndIsBackAtScale1WhenThePhaseWraps) {
    // Onto Morpion at turn 10: its phase restarts at 0, peaks near 1.6 (turn 26) and wraps to 0
    // at turn 73.
    const std::vector<int> captures = {10, 26, 73};
    const replay::Played hovered = replay::PlayScript(
        "menu-pulse-hovered", MouseLine(0, kRestX, kRestY) + MouseLine(10, 528, 355), captures, 74);
    const replay::Played resting =
        replay::PlayScript("menu-pulse-resting", MouseLine(0, kRestX, kRestY), captures, 74);
    const std::vector<Box> cursors = {CursorArea(528, 355), CursorArea(kRestX, kRestY)};
    for (int turn : {10, 73}) {
        const Box bounds = DifferenceBounds(hovered.At(turn), resting.At(turn), cursors);
        EXPECT_EQ(bounds.right, 0) << "turn " << turn << ": scale 1, the picture as at rest";
    }

    // At turn 26 the picture is drawn 1 + 0.07 sin(1.6) times its size about its rectangle's
    // centre: the changed pixels reach exactly as far as the picture's grown outline.
    const Image art = LoadPng(std::string(PIKORO_BUILD_DIR) + "/data/gfx/maingames.tga");
    ASSERT_EQ(art.width, 640);
    const Box& r = kRects[kMorpion];
    Box outline = {r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; y++) {
        for (int x = r.left; x < r.right; x++) {
            if (art.rgba[(static_cast<size_t>(y) * 640 + x) * 4 + 3] >= 128) {
                outline = {std::min(outline.left, x), std::min(outline.top, y),
                           std::max(outline.right, x + 1), std::max(outline.bottom, y + 1)};
            }
        }
    }
    ASSERT_LT(outline.left, outline.right) << "Morpion's picture is empty";
    const double scale = 1 + 0.07 * std::sin(1.6);
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const Box swollen = DifferenceBounds(hovered.At(26), resting.At(26), {cursors[1]});
    EXPECT_NEAR(swollen.left, cx + (outline.left - cx) * scale, 3);
    EXPECT_NEAR(swollen.right, cx + (outline.right - cx) * scale, 3);
    EXPECT_NEAR(swollen.top, cy + (outline.top - cy) * scale, 3);
    EXPECT_NEAR(swollen.bottom, cy + (outline.bottom - cy) * scale, 3);
    replay::ExpectCapture(hovered, 26, "menu", "morpion-swollen");
    replay::ExpectCapture(resting, 26, "menu", "at-rest");
}

TEST(MenuReplay, BothPicturesOfAnOverlapStayStillWhileThePointerRestsThere) {
    for (const auto& [x, y] : {std::pair{560, 425}, std::pair{230, 298}}) {
        const replay::Played there =
            replay::PlayScript("menu-overlap-" + std::to_string(x), MouseLine(0, x, y), {30}, 31);
        const replay::Played rest = replay::PlayScript("menu-overlap-rest-" + std::to_string(x),
                                                       MouseLine(0, kRestX, kRestY), {30}, 31);
        const Box bounds = DifferenceBounds(there.At(30), rest.At(30),
                                            {CursorArea(x, y), CursorArea(kRestX, kRestY)});
        EXPECT_EQ(bounds.right, 0) << x << ", " << y;
    }
}

// A press where Memory and Matching overlap starts Memory: the game's frames are those of a press
// in the middle of Memory's picture, the cursor aside.
TEST(MenuReplay, APressWhereMemoryAndMatchingOverlapStartsMemory) {
    const replay::Entry overlap = replay::EnterGameAt(replay::Game::Memory, 230, 298);
    const replay::Entry centre = replay::EnterGame(replay::Game::Memory);
    const Image game = replay::PlayScript("menu-memory-overlap", overlap.Lines(), {10}, 11).At(10);
    const Image still = replay::PlayScript("menu-memory-still", overlap.pointer, {10}, 11).At(10);
    const Image memory = replay::PlayScript("menu-memory-centre", centre.Lines(), {10}, 11).At(10);
    EXPECT_GT(frames::CountDifferences(game, still), 100000) << "a game replaced the menu";
    const Box bounds = DifferenceBounds(
        game, memory, {CursorArea(overlap.x, overlap.y), CursorArea(centre.x, centre.y)});
    EXPECT_EQ(bounds.right, 0) << "the game is Memory";
}

TEST(MenuReplay, TheMenuMusicIsHeardAndStartsAgainOnEveryReturn) {
    // The menu for 130 turns, Morpion from turn 130 to turn 170, then the menu again.
    const replay::Wav wav =
        replay::PlayScript("menu-music",
                           MouseLine(0, kRestX, kRestY) +
                               replay::EnterGame(replay::Game::Morpion, 128, 130).Lines() +
                               "at 170 key escape down\nat 171 key escape up\n",
                           {}, 300)
            .wav;
    ASSERT_EQ(wav.channels, 2);
    const size_t turn = replay::kFramesPerTurn;
    EXPECT_GT(wav.PeakIn(0, 5 * turn), 1000) << "the menu music plays from the first turn";
    // The return at turn 170 starts the music from its beginning: the next two seconds sound as
    // the first two did.
    const size_t length = 120 * turn, back = 170 * turn;
    ASSERT_GE(wav.Frames(), back + length);
    size_t same = 0;
    for (size_t i = 0; i < length * 2; i++) {
        same += std::abs(wav.samples[i] - wav.samples[back * 2 + i]) <= 1;
    }
    EXPECT_GT(same, length * 2 * 99 / 100);
}

} // namespace

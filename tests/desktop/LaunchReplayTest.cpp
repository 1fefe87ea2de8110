// --launch and --kiosk in the real program, run headless from scripts, and a new deal at every
// start of a launched game.
#include "support/Replay.h"
#include "support/ReplayFrames.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {
using frames::ButtonLine;
using frames::CaptureLines;
using frames::CapturePath;
using frames::MouseLine;
using replay::MakeWorkDir;
using replay::RunScript;

bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// A pointer position below the Taquin board, and the middle of the quit door.
constexpr int kAsideX = 600, kAsideY = 450;
constexpr int kDoorX = 593, kDoorY = 447;

// The first frame of a launched Taquin is the one the game draws when its picture is pressed in
// the menu during turn 0 (the board shuffled from the same tick count), one turn later.
TEST(Launch, TaquinShowsItsScreenAtTurn0) {
    const std::string launched = MakeWorkDir("launch-taquin");
    const replay::RunResult run = RunScript(
        launched, MouseLine(0, kAsideX, kAsideY) + CaptureLines(launched, 0, 0) + "at 1 quit\n",
        {"--launch", "TAQUIN"});
    ASSERT_EQ(run.status, 0) << run.errorOutput;
    const std::string pressed = MakeWorkDir("launch-taquin-from-the-menu");
    ASSERT_EQ(RunScript(pressed, MouseLine(0, 370, 370) + ButtonLine(0, true) +
                                     MouseLine(1, kAsideX, kAsideY) + ButtonLine(1, false) +
                                     CaptureLines(pressed, 1, 1) + "at 2 quit\n")
                  .status,
              0);
    EXPECT_EQ(frames::CountDifferences(replay::LoadPng(CapturePath(launched, 0)),
                                       replay::LoadPng(CapturePath(pressed, 1))),
              0);
    EXPECT_EQ(replay::CompareWithExpected(CapturePath(launched, 0),
                                          replay::ExpectedPicture("desktop", "launched-taquin")),
              "");
}

// Escape leaves the launched game for the menu, where the quit door then ends the program.
TEST(Launch, EscapeThenLeadsToTheMenu) {
    const std::string dir = MakeWorkDir("launch-then-menu");
    const replay::RunResult run = RunScript(
        dir,
        MouseLine(0, kAsideX, kAsideY) + "at 10 key escape down\nat 11 key escape up\n" +
            MouseLine(20, kDoorX, kDoorY) + ButtonLine(20, true) + CaptureLines(dir, 30, 30),
        {"--launch", "taquin"});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_FALSE(Exists(CapturePath(dir, 30))) << "the door did not quit: not in the menu";
}

// The frame a launched game shows at that turn after its deal, in a run on the real clock or, with
// --deterministic, on the counted one.
replay::Image DealtFrame(const std::string& game, int turn, int run, bool deterministic) {
    const std::string dir = MakeWorkDir("deal-" + game + (deterministic ? "-counted-" : "-real-") +
                                        std::to_string(run));
    replay::WriteFile(dir + "/script.txt", MouseLine(0, kAsideX, kAsideY) +
                                               CaptureLines(dir, turn, turn) + "at " +
                                               std::to_string(turn + 1) + " quit\n");
    std::vector<std::string> args{"--no-launcher", "--window",         "--launch", game,
                                  "--script",      dir + "/script.txt"};
    if (deterministic) {
        args.push_back("--deterministic");
    }
    const replay::RunResult result = replay::RunPikoro(args);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    return replay::LoadPng(CapturePath(dir, turn));
}

// Started again and again, a game deals anew: the clock its deal is seeded from counts from the
// system's start, not the program's, so starts a few ticks apart seed differently. Taquin's first
// board is an easy one out of a handful, one of them dealt seven times in ten, so the starts go on
// until one deals differently (30 alike would happen about twice in 100000 test runs).
// Deterministic runs deal the same every time.
TEST(Launch, EachStartOfAGameDealsAnewExceptInDeterministicRuns) {
    struct Dealt {
        const char* game;
        int turn; // a turn where the deal shows: BlocGame's first row has come in and swings
    };
    constexpr int kMostStarts = 30;
    for (const Dealt& c : {Dealt{"blocgame", 120}, Dealt{"taquin", 1}}) {
        SCOPED_TRACE(c.game);
        const replay::Image first = DealtFrame(c.game, c.turn, 1, false);
        ASSERT_EQ(first.width, 640);
        bool anew = false;
        for (int run = 2; run <= kMostStarts && !anew; ++run) {
            anew = frames::CountDifferences(first, DealtFrame(c.game, c.turn, run, false)) != 0;
        }
        EXPECT_TRUE(anew) << kMostStarts << " starts dealt the same";
        const replay::Image counted = DealtFrame(c.game, c.turn, 1, true);
        ASSERT_EQ(counted.width, 640);
        EXPECT_EQ(frames::CountDifferences(counted, DealtFrame(c.game, c.turn, 2, true)), 0);
    }
}

TEST(Launch, AnUnknownGamePrintsTheListAndExits2) {
    const replay::RunResult run = replay::RunPikoro({"--launch", "chess"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errorOutput.find("unknown game 'chess'; the games are: morpion, memory, "
                                   "musical, slicegame, taquin, blocgame, matching"),
              std::string::npos)
        << run.errorOutput;
}

// A press on the door quits, except in kiosk mode.
TEST(Kiosk, APressOnTheDoorKeepsTheProgramRunning) {
    const std::string door = MouseLine(0, kDoorX, kDoorY) + ButtonLine(5, true) +
                             ButtonLine(6, false) + ButtonLine(10, true) + ButtonLine(40, false);
    const std::string kiosk = MakeWorkDir("kiosk-door");
    replay::RunResult run =
        RunScript(kiosk, door + CaptureLines(kiosk, 50, 50) + "at 51 quit\n", {"--kiosk"});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_TRUE(Exists(CapturePath(kiosk, 50))) << "the door quit in kiosk mode";

    const std::string plain = MakeWorkDir("kiosk-off-door");
    run = RunScript(plain, door + CaptureLines(plain, 50, 50) + "at 51 quit\n");
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_FALSE(Exists(CapturePath(plain, 50))) << "without --kiosk the door quits";
}

// In kiosk mode a press anywhere on the door, where Morpion's picture lies under it too, leaves
// the menu exactly as the pointer resting there shows it; without --kiosk the same press quits.
TEST(Kiosk, APressAnywhereOnTheDoorLeavesTheMenuAsItIs) {
    const struct {
        int x, y;
    } points[] = {{560, 425}, {552, 421}, {601, 429}, {kDoorX, kDoorY},
                  {634, 474}, {552, 474}, {634, 421}};
    const std::string pressed = MakeWorkDir("kiosk-door-pressed");
    const std::string resting = MakeWorkDir("kiosk-door-resting");
    std::string moves, presses, pressedCaptures, restingCaptures;
    int turn = 0;
    for (const auto& p : points) {
        moves += MouseLine(turn, p.x, p.y);
        presses += ButtonLine(turn + 1, true) + ButtonLine(turn + 4, false);
        // While the button is held, and once it is up again.
        for (const int t : {turn + 3, turn + 5}) {
            pressedCaptures += CaptureLines(pressed, t, t);
            restingCaptures += CaptureLines(resting, t, t);
        }
        turn += 6;
    }
    const std::string quit = "at " + std::to_string(turn) + " quit\n";
    replay::RunResult run =
        RunScript(pressed, moves + presses + pressedCaptures + quit, {"--kiosk"});
    ASSERT_EQ(run.status, 0) << run.errorOutput;
    run = RunScript(resting, moves + restingCaptures + quit, {"--kiosk"});
    ASSERT_EQ(run.status, 0) << run.errorOutput;
    for (size_t i = 0; i < std::size(points); ++i) {
        for (const int t : {6 * static_cast<int>(i) + 3, 6 * static_cast<int>(i) + 5}) {
            const replay::Image a = replay::LoadPng(CapturePath(pressed, t));
            ASSERT_EQ(a.width, 640) << "turn " << t;
            EXPECT_EQ(frames::CountDifferences(a, replay::LoadPng(CapturePath(resting, t)), 0), 0)
                << "pressed at " << points[i].x << ", " << points[i].y << ", turn " << t;
        }
    }

    for (const auto& p : points) {
        const std::string plain =
            MakeWorkDir("kiosk-off-door-" + std::to_string(p.x) + "-" + std::to_string(p.y));
        run = RunScript(plain, MouseLine(0, p.x, p.y) + ButtonLine(1, true) +
                                   CaptureLines(plain, 0, 3) + "at 4 quit\n");
        EXPECT_EQ(run.status, 0) << run.errorOutput;
        EXPECT_TRUE(Exists(CapturePath(plain, 1)));
        EXPECT_FALSE(Exists(CapturePath(plain, 2)))
            << "without --kiosk a press at " << p.x << ", " << p.y << " quits";
    }
}

// Ctrl+Q is read only while the window has the keyboard, which a window on a real display has.
TEST(Kiosk, CtrlQStillQuits) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const std::string dir = MakeWorkDir("kiosk-ctrl-q");
    replay::WriteFile(dir + "/script.txt", MouseLine(0, kDoorX, kDoorY) + ButtonLine(5, true) +
                                               ButtonLine(6, false) +
                                               "at 20 key ctrl down\nat 20 key q down\n" +
                                               CaptureLines(dir, 21, 21) + "at 60 quit\n");
    const replay::RunResult run =
        replay::RunPikoro({"--no-launcher", "--window", "--deterministic", "--kiosk", "--script",
                           dir + "/script.txt"},
                          {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_FALSE(Exists(CapturePath(dir, 21))) << "Ctrl+Q did not quit in kiosk mode";
}
} // namespace

// Morpion in the real program, run headless from scripts. Each case plays one script twice, with
// and without the clicks under test, so the frames and the sound that differ are the clicks'.
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using replay::Image;
using replay::Played;
using replay::Wav;

constexpr size_t kTurn = replay::kFramesPerTurn;

// The menu's Morpion picture is pressed right of the grid, so the held button clicks no cell.
constexpr int kBesideTheGridX = 580, kBesideTheGridY = 355;
const std::string kEnterMorpion =
    replay::EnterGameAt(replay::Game::Morpion, kBesideTheGridX, kBesideTheGridY).Lines();

// The grid's top-left corner and cell side on the screen, and the centre of the animal of the
// top-left cell (its 128-pixel picture starts 16 pixels up and left of the cell).
constexpr int kGridLeft = 260, kGridTop = 90, kCellSide = 100;
constexpr int kFirstAnimalX = kGridLeft - 16 + 64, kFirstAnimalY = kGridTop - 16 + 64;

// The screen centre of the animal in cell n (3 * column + row).
int CentreX(int n) { return kFirstAnimalX + kCellSide * (n / 3); }
int CentreY(int n) { return kFirstAnimalY + kCellSide * (n % 3); }
std::string Pointer(int n) {
    return std::to_string(CentreX(n) + 2) + " " + std::to_string(CentreY(n) + 2);
}

// Plays the script in a fresh folder morpion-<name>, capturing the given turns, and quits at
// quitTurn.
Played Play(const std::string& name, const std::string& script, const std::vector<int>& captures,
            int quitTurn) {
    return replay::PlayScript("morpion-" + name, script, captures, quitTurn);
}

// The capture of a turn looks as the committed picture tests/morpion/expected/<name>.png shows.
void ExpectLooksAsExpected(const Played& run, int turn, const std::string& name) {
    replay::ExpectCapture(run, turn, "morpion", name);
}

// More than a rounding step in a channel.
constexpr int kRoundingStep = 8;

// Pixels of the rectangle whose colour differs between two frames by more than a rounding step.
int Changed(const Image& a, const Image& b, int left, int top, int right, int bottom) {
    return frames::CountDifferencesIn(a, b, {left, top, right, bottom}, kRoundingStep);
}

int ChangedFrame(const Image& a, const Image& b) {
    return frames::CountDifferences(a, b, kRoundingStep);
}

// Whether an animal shows in cell n: the 40 x 40 square about the animal's centre differs from
// the same frame without it. No animal of a neighbouring cell reaches that square.
bool AnimalIn(const Image& with, const Image& without, int n) {
    return Changed(with, without, CentreX(n) - 20, CentreY(n) - 20, CentreX(n) + 20,
                   CentreY(n) + 20) > 0;
}

// The cells that show an animal.
std::set<int> Animals(const Image& with, const Image& without) {
    std::set<int> cells;
    for (int n = 0; n < 9; ++n) {
        if (AnimalIn(with, without, n)) {
            cells.insert(n);
        }
    }
    return cells;
}

// The last sample frame before `to` where the two sounds differ; frames::kNoFrame if none.
size_t LastDifference(const Wav& a, const Wav& b, size_t from, size_t to) {
    size_t last = frames::kNoFrame;
    for (size_t f = from; f < to && f < a.Frames() && f < b.Frames(); ++f) {
        if (a.samples[2 * f] != b.samples[2 * f] || a.samples[2 * f + 1] != b.samples[2 * f + 1]) {
            last = f;
        }
    }
    return last;
}

// True when the grid's left edge from y = 95 to 385 is its white line.
bool GridShown(const Image& frame) {
    int white = 0;
    for (int y = 95; y < 385; ++y) {
        white += (frame.Rgb(kGridLeft, y) & 0xC0C0C0) == 0xC0C0C0;
    }
    return white > 280;
}

} // namespace

// The button held along the grid's pixel lines hits nothing: frames and sound stay those of a
// run without the button. Moved one pixel into a cell, still held, it places the dog.
TEST(MorpionReplay, AClickOnAGridLineHitsNothing) {
    const std::string path = kEnterMorpion +
                             "at 10 mouse 360 140\nat 14 mouse 410 190\nat 18 mouse 560 340\n"
                             "at 22 mouse 260 91\nat 26 mouse 310 390\nat 30 mouse 361 140\n";
    const std::vector<int> captures = {29, 30, 32};
    const Played held =
        Play("line-held", path + "at 10 button down\nat 31 button up\n", captures, 34);
    const Played plain = Play("line-plain", path, captures, 34);
    ASSERT_TRUE(GridShown(plain.At(29)));
    ExpectLooksAsExpected(plain, 29, "empty-board");
    EXPECT_EQ(ChangedFrame(held.At(29), plain.At(29)), 0);
    EXPECT_EQ(ChangedFrame(held.At(30), plain.At(30)), 0);
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(held.wav, plain.wav, 0), 30,
                              "the click inside the cell");
    EXPECT_EQ(Animals(held.At(32), plain.At(32)), std::set<int>{3});
}

// A click on an empty cell: the click sounds from that turn, the dog grows in over 20 frames in
// that cell only, and the pig answers 70 frames after the click, with its own click.
TEST(MorpionReplay, TheDogGrowsInAndThePigAnswersSeventyFramesLater) {
    const std::string path = kEnterMorpion + "at 10 mouse " + Pointer(4) + "\n";
    const std::vector<int> captures = {20, 21, 25, 30, 40, 60, 90, 91, 95};
    const Played click =
        Play("cell-click", path + "at 20 button down\nat 21 button up\n", captures, 96);
    const Played none = Play("cell-none", path, captures, 96);

    EXPECT_EQ(ChangedFrame(click.At(20), none.At(20)), 0) << "drawn before the click is read";
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(click.wav, none.wav, 0), 20,
                              "the child's click");
    int previous = 0;
    for (int turn : {21, 25, 30, 40}) {
        const int grown = ChangedFrame(click.At(turn), none.At(turn));
        EXPECT_GT(grown, previous) << "the dog grows until turn 40, here " << turn;
        EXPECT_EQ(grown, Changed(click.At(turn), none.At(turn), CentreX(4) - 72, CentreY(4) - 72,
                                 CentreX(4) + 72, CentreY(4) + 72))
            << "changes outside the dog's cell at turn " << turn;
        previous = grown;
    }
    const int rocking = ChangedFrame(click.At(60), none.At(60));
    EXPECT_NEAR(rocking, previous, previous / 4) << "full grown at 40, same size at 60";
    ExpectLooksAsExpected(click, 25, "dog-growing");
    ExpectLooksAsExpected(click, 40, "dog-grown");
    EXPECT_EQ(Animals(click.At(90), none.At(90)), std::set<int>{4});

    // The pig moves in turn 90, after the board is drawn: it shows from turn 91.
    const std::set<int> answered = Animals(click.At(91), none.At(91));
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered.count(4), 1u);
    EXPECT_EQ(Animals(click.At(95), none.At(95)), answered);
    ExpectLooksAsExpected(click, 95, "pig-answered");
    const size_t childEnd = LastDifference(click.wav, none.wav, 20 * kTurn, 90 * kTurn);
    ASSERT_NE(childEnd, frames::kNoFrame);
    EXPECT_LT(childEnd, 80 * kTurn) << "the child's click is short";
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(click.wav, none.wav, childEnd + 1), 90,
                              "the pig's click");
}

// Held down after placing, over another empty cell, the button places the next dog in the first
// frame after the pig has played in which the pig's click no longer sounds.
TEST(MorpionReplay, AHeldButtonPlacesTheNextDogOnceThePigsClickHasEnded) {
    const std::string start = kEnterMorpion + "at 10 mouse " + Pointer(4) + "\n";
    // Where the pig goes after a dog in cell 4, from a plain click (the runs are deterministic).
    const Played first =
        Play("held-probe", start + "at 20 button down\nat 21 button up\n", {91}, 92);
    const Played none = Play("held-probe-none", start, {91}, 92);
    std::set<int> probe = Animals(first.At(91), none.At(91));
    probe.erase(4);
    ASSERT_EQ(probe.size(), 1u);
    const int pigCell = *probe.begin();
    int hover = 0;
    while (hover == 4 || hover == pigCell) {
        ++hover;
    }

    const std::string path = start + "at 22 mouse " + Pointer(hover) + "\n";
    std::vector<int> captures;
    for (int turn = 88; turn <= 115; ++turn) {
        captures.push_back(turn);
    }
    const Played held = Play("held", path + "at 20 button down\n", captures, 116);
    const Played plain = Play("held-none", path, captures, 116);
    EXPECT_EQ(Animals(held.At(91), plain.At(91)), (std::set<int>{4, pigCell}));

    int placed = 0; // the turn in which the second dog is placed: it shows from the next one
    for (int turn = 89; turn <= 115 && placed == 0; ++turn) {
        if (AnimalIn(held.At(turn), plain.At(turn), hover)) {
            placed = turn - 1;
        }
    }
    ASSERT_GT(placed, 90) << "the second dog never came, or came with the pig";
    const size_t pigOnset = frames::FirstSoundDifference(held.wav, plain.wav, 88 * kTurn);
    frames::ExpectOnsetInTurn(pigOnset, 90, "the pig's click");
    // The pig's click is over before the turn of the second dog, and was still sounding (or
    // ending) in the turn before it.
    const size_t pigEnd = LastDifference(held.wav, plain.wav, pigOnset, placed * kTurn);
    ASSERT_NE(pigEnd, frames::kNoFrame);
    EXPECT_LT(pigEnd, placed * kTurn);
    EXPECT_GE(pigEnd + kTurn, (placed - 1) * kTurn) << "the dog came late";
    frames::ExpectOnsetInTurn(frames::FirstSoundDifference(held.wav, plain.wav, placed * kTurn),
                              placed, "the second dog's click");
}

// Escape leaves for the menu, silencing the game; pressing Morpion again starts a fresh board,
// the very board of a run whose first visit saw no click.
TEST(MorpionReplay, EscapeGoesBackToTheMenuAndASecondVisitStartsAfresh) {
    const std::string path =
        kEnterMorpion + "at 10 mouse " + Pointer(4) +
        "\nat 100 key escape down\nat 101 key escape up\n" +
        replay::EnterGameAt(replay::Game::Morpion, kBesideTheGridX, kBesideTheGridY, 105, 110)
            .Lines();
    const std::vector<int> captures = {99, 101, 109, 112, 130};
    const Played played =
        Play("visit-played", path + "at 20 button down\nat 21 button up\n", captures, 131);
    const Played idle = Play("visit-idle", path, captures, 131);

    EXPECT_EQ(Animals(played.At(99), idle.At(99)).size(), 2u) << "the first visit saw two moves";
    ASSERT_TRUE(GridShown(played.At(99)));
    EXPECT_FALSE(GridShown(played.At(101))) << "the menu is back";
    EXPECT_FALSE(GridShown(played.At(109)));
    for (int turn : {101, 109, 112, 130}) {
        EXPECT_EQ(ChangedFrame(played.At(turn), idle.At(turn)), 0) << "turn " << turn;
    }
    EXPECT_TRUE(GridShown(played.At(112))) << "the second visit";
    EXPECT_EQ(frames::FirstSoundDifference(played.wav, idle.wav, 100 * kTurn), frames::kNoFrame)
        << "a sound of the first visit outlived it";
}

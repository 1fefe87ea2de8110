// SliceGame's rules driven directly, with the real pictures and sounds loaded by Init and the
// turn's arrows handed over as a value: a new puzzle and its shuffle, the selection with its
// latch, sliding rows, the win test and the level rule.
#include "games/SliceGame.h"
#include "games/SliceGameState.h"

#include "SliceGameFixture.h"
#include "games/Screen.h"
#include "games/TurnInput.h"
#include "graphics/Surface.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using slicegame::prevTargetAnimal;
using slicegame::rowKeyLatch;
using slicegame::targetAlpha;
using slicegame::targetScale;

// An arrow of the turn's input.
using Arrow = bool TurnInput::*;
constexpr Arrow kLeft = &TurnInput::left;
constexpr Arrow kUp = &TurnInput::up;
constexpr Arrow kDown = &TurnInput::down;
constexpr Arrow kRight = &TurnInput::right;

class SliceRules : public SliceGameTest {
  protected:
    TurnInput turn;
    // A puzzle of n rows with every row at rest in its place.
    static void Start(short rows) {
        SliceGame_CreateSlices(rows, 0.5f);
        for (int j = 0; j < rows; ++j) {
            animalPlayGround.rowEntry[j] = 0;
        }
    }
    // From now on the turn holds these arrows (a null one holds none).
    void Keys(std::initializer_list<Arrow> arrows) {
        turn = TurnInput();
        for (Arrow arrow : arrows) {
            if (arrow) {
                turn.*arrow = true;
            }
        }
    }
    // One frame of input and movement with the turn's arrows and the loaded pictures' width.
    void Calculate(short button) { SliceGame_Calculate(button, turn, surf_animal[0]->width); }
    static int16_t Column(int column, int row) {
        return animalPlayGround.columnAnimal[column][row];
    }
    static std::vector<int16_t> Row(int row) {
        std::vector<int16_t> r;
        for (int i = 0; i < SLICE_COLUMNS; ++i) {
            r.push_back(Column(i, row));
        }
        return r;
    }
    static void QuietAll() {
        snd_beep->Stop();
        snd_Slide->Stop();
        snd_wintheslide->Stop();
    }
};

} // namespace

// A new puzzle: every row at rest, rising in from 100 + 150 sin(j 1.57 / n) below its place, a
// mix of the five animals; the target differs from the previous one unless the shuffle moved it
// off a solved start, and the puzzle never starts solved.
TEST_F(SliceRules, ANewPuzzleRisesInMixedWithANewTargetAndIsNeverSolved) {
    for (int k = 0; k < 300; ++k) {
        const short rows = static_cast<short>(1 + k % 8);
        const int16_t before = prevTargetAnimal;
        SliceGame_CreateSlices(rows, 0.5f);
        AdvanceTurn();
        const int16_t chosen = prevTargetAnimal;
        ASSERT_NE(chosen, before) << k;
        EXPECT_EQ(sSGS.targetAnimal, Column(2, 0) == chosen ? (chosen + 4) % 5 : chosen) << k;
        EXPECT_NE(Column(2, 0), sSGS.targetAnimal) << "starts solved at " << k;
        EXPECT_FALSE(gWon);
        EXPECT_EQ(animalPlayGround.rowCount, rows);
        EXPECT_EQ(animalPlayGround.currentRow, 0);
        const float step = static_cast<float>(1.57 / rows);
        for (int j = 0; j < rows; ++j) {
            EXPECT_EQ(animalPlayGround.rowOffset[j], 0);
            EXPECT_EQ(animalPlayGround.rowSpeed[j], 0);
            EXPECT_FLOAT_EQ(animalPlayGround.rowEntry[j], 100 + 150 * std::sin(j * step));
            std::vector<int16_t> row = Row(j);
            std::sort(row.begin(), row.end());
            EXPECT_EQ(row, (std::vector<int16_t>{0, 1, 2, 3, 4})) << "row " << j;
        }
    }
    SliceGame_CreateSlices(60, 0.5f);
    EXPECT_EQ(animalPlayGround.rowCount, 49) << "at most 49 rows";
}

// The rows rise 6 pixels a frame until they are in place.
TEST_F(SliceRules, RowsRiseSixPixelsAFrameIntoPlace) {
    SliceGame_CreateSlices(2, 0.5f);
    const float first = animalPlayGround.rowEntry[1];
    Calculate(-1);
    EXPECT_FLOAT_EQ(animalPlayGround.rowEntry[1], first - 6);
    for (int k = 0; k < 50; ++k) {
        Calculate(-1);
    }
    EXPECT_EQ(animalPlayGround.rowEntry[0], 0);
    EXPECT_EQ(animalPlayGround.rowEntry[1], 0);
}

// The up arrow on the top row selects the bottom row, the down arrow on the bottom row the top
// one, each with a beep.
TEST_F(SliceRules, TheSelectionWrapsAtBothEnds) {
    Start(4);
    Keys({kUp});
    Calculate(-1);
    EXPECT_EQ(animalPlayGround.currentRow, 3);
    EXPECT_TRUE(snd_beep->IsPlaying());
    Keys({});
    Calculate(-1);
    Keys({kDown});
    Calculate(-1);
    EXPECT_EQ(animalPlayGround.currentRow, 0);
}

// Held, an arrow or a button moves the selection once; it moves again only once both arrows
// are up and no button is pressed.
TEST_F(SliceRules, AHeldArrowOrButtonMovesTheSelectionOnce) {
    Start(5);
    const struct {
        Arrow arrow; // null for none
        short button;
    } holds[] = {{kDown, -1}, {nullptr, 1}, {kDown, 1}};
    int expected = 0;
    for (const auto& hold : holds) {
        Keys({hold.arrow});
        QuietAll();
        Calculate(hold.button);
        EXPECT_EQ(animalPlayGround.currentRow, ++expected);
        EXPECT_TRUE(snd_beep->IsPlaying());
        QuietAll();
        for (int k = 0; k < 20; ++k) {
            Calculate(hold.button);
        }
        EXPECT_EQ(animalPlayGround.currentRow, expected) << "moved again while held";
        EXPECT_FALSE(snd_beep->IsPlaying());
        // The other arrow or a button still held keeps the latch.
        Keys({kUp});
        Calculate(-1);
        Keys({});
        Calculate(0);
        EXPECT_EQ(animalPlayGround.currentRow, expected);
        Calculate(-1);
        EXPECT_FALSE(rowKeyLatch);
    }
}

// One step of a 200-pixel picture takes 32 frames at 8 pixels a frame, then every column of the
// row takes its left neighbour's slice (right) or its right neighbour's (left).
TEST_F(SliceRules, AStepTakes32FramesAndTurnsTheRowLikeACarousel) {
    const struct {
        Arrow arrow; // null for none
        short button;
        int speed;
        std::vector<int> from; // new column i takes old column from[i]
    } cases[] = {{kRight, -1, 8, {4, 0, 1, 2, 3}},
                 {nullptr, 3, 8, {4, 0, 1, 2, 3}},
                 {kLeft, -1, -8, {1, 2, 3, 4, 0}},
                 {nullptr, 2, -8, {1, 2, 3, 4, 0}}};
    for (const auto& c : cases) {
        Start(1);
        const std::vector<int16_t> before = Row(0);
        Keys({c.arrow});
        QuietAll();
        Calculate(c.button);
        EXPECT_EQ(animalPlayGround.rowSpeed[0], c.speed);
        EXPECT_EQ(animalPlayGround.rowOffset[0], c.speed);
        EXPECT_TRUE(snd_Slide->IsPlaying());
        Keys({});
        for (int frame = 2; frame < 32; ++frame) {
            Calculate(-1);
        }
        EXPECT_EQ(animalPlayGround.rowOffset[0], 31 * c.speed);
        EXPECT_EQ(Row(0), before);
        Calculate(-1);
        EXPECT_EQ(animalPlayGround.rowOffset[0], 0);
        EXPECT_EQ(animalPlayGround.rowSpeed[0], 0);
        for (int i = 0; i < SLICE_COLUMNS; ++i) {
            EXPECT_EQ(Column(i, 0), before[c.from[i]]) << "column " << i;
        }
    }
}

// A held arrow starts the next step in the frame after one ends.
TEST_F(SliceRules, AHeldArrowChainsSteps) {
    Start(1);
    const std::vector<int16_t> before = Row(0);
    Keys({kRight});
    for (int frame = 1; frame <= 64; ++frame) {
        Calculate(-1);
        EXPECT_NE(animalPlayGround.rowSpeed[0], frame % 32 == 0 ? 8 : 0) << frame;
    }
    EXPECT_EQ(Row(0),
              (std::vector<int16_t>{before[3], before[4], before[0], before[1], before[2]}));
}

// A sliding row ignores right and left; another row selected meanwhile slides on its own while
// the first finishes its step.
TEST_F(SliceRules, ASlidingRowIgnoresNewSlidesWhileAnotherRowMayStart) {
    Start(3);
    Keys({kRight});
    Calculate(-1);
    Keys({kLeft});
    Calculate(-1);
    EXPECT_EQ(animalPlayGround.rowSpeed[0], 8);
    EXPECT_EQ(animalPlayGround.rowOffset[0], 16);
    Keys({kDown, kLeft});
    Calculate(-1);
    EXPECT_EQ(animalPlayGround.currentRow, 1);
    EXPECT_EQ(animalPlayGround.rowSpeed[1], -8);
    EXPECT_EQ(animalPlayGround.rowSpeed[0], 8);
    EXPECT_EQ(animalPlayGround.rowOffset[0], 24);
    Keys({});
    for (int k = 0; k < 40; ++k) {
        Calculate(-1);
    }
    EXPECT_EQ(animalPlayGround.rowSpeed[0], 0);
    EXPECT_EQ(animalPlayGround.rowSpeed[1], 0);
    EXPECT_EQ(animalPlayGround.rowSpeed[2], 0);
}

// The puzzle is won when the middle column shows the target in every row, with the sound.
TEST_F(SliceRules, TheWinNeedsTheTargetInTheMiddleOfEveryRow) {
    Start(3);
    for (int j = 0; j < 3; ++j) {
        animalPlayGround.columnAnimal[2][j] = sSGS.targetAnimal;
    }
    QuietAll();
    EXPECT_TRUE(SliceGame_WonGame());
    EXPECT_TRUE(snd_wintheslide->IsPlaying());
    QuietAll();
    animalPlayGround.columnAnimal[2][2] = static_cast<int16_t>((sSGS.targetAnimal + 1) % 5);
    EXPECT_FALSE(SliceGame_WonGame());
    EXPECT_FALSE(snd_wintheslide->IsPlaying());
}

// While the end effect runs nothing moves and no key is taken.
TEST_F(SliceRules, NoInputOrMovementDuringTheEndEffect) {
    Start(2);
    animalPlayGround.rowSpeed[1] = 8;
    animalPlayGround.rowOffset[1] = 40;
    animalPlayGround.rowEntry[0] = 50;
    gWon = true;
    Keys({kDown, kRight});
    Calculate(3);
    EXPECT_EQ(animalPlayGround.currentRow, 0);
    EXPECT_EQ(animalPlayGround.rowSpeed[0], 0);
    EXPECT_EQ(animalPlayGround.rowOffset[1], 40);
    EXPECT_EQ(animalPlayGround.rowEntry[0], 50);
}

// The end effect: the target fades 0.01 and grows 0.005 a frame; at 0 the next puzzle starts and
// the target fades back in, shrinking back to 0.6. Every third puzzle adds a slice, up to 8.
TEST_F(SliceRules, EveryThirdSolvedPuzzleAddsASliceUpToEight) {
    const struct {
        int16_t slices, solved, nextSlices, nextSolved;
    } cases[] = {{1, 0, 1, 1}, {1, 1, 1, 2}, {1, 2, 2, 0}, {7, 2, 8, 0}, {8, 2, 8, 0}};
    for (const auto& c : cases) {
        sSGS.sliceCount = c.slices;
        sSGS.puzzlesSolved = c.solved;
        Start(c.slices);
        for (int j = 0; j < c.slices; ++j) {
            animalPlayGround.columnAnimal[2][j] = sSGS.targetAnimal;
        }
        targetAlpha = 1;
        targetScale = 0.6f;
        SliceGame_StepPuzzleState();
        ASSERT_TRUE(gWon);
        int frames = 0;
        while (gWon && frames < 200) {
            const float alpha = targetAlpha;
            const float scale = targetScale;
            SliceGame_StepPuzzleState();
            ++frames;
            if (gWon) {
                EXPECT_NEAR(alpha - targetAlpha, 0.01f, 1e-5);
                EXPECT_NEAR(targetScale - scale, 0.005f, 1e-5);
            }
        }
        EXPECT_NEAR(frames, 100, 1);
        EXPECT_EQ(sSGS.sliceCount, c.nextSlices);
        EXPECT_EQ(sSGS.puzzlesSolved, c.nextSolved);
        EXPECT_EQ(animalPlayGround.rowCount, c.nextSlices);
        EXPECT_EQ(targetAlpha, 0);
        SliceGame_StepPuzzleState();
        EXPECT_FALSE(gWon);
        EXPECT_FLOAT_EQ(targetAlpha, 0.01f);
        EXPECT_NEAR(targetScale, 1.1f - 0.02f, 0.01f);
    }
}

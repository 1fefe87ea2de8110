// BlocGame's rules driven directly: new rows, the drift and its pauses, picking blocks, pairs,
// the run of pairs and the levels.
#include "games/BlocGame.h"
#include "games/BlocGameState.h"

#include "games/ScreenKit.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/Paths.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using blocgame::blocPairRun;
using blocgame::curLevel;

class BlocRules : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
        SetResourceBase(PIKORO_BUILD_DIR);
    }
    static void TearDownTestSuite() { VoiceLayer_Close(); }
    void SetUp() override {
        snd_Click[0] = NewEffect("data\\audio\\click1.ogg");
        snd_Click[1] = NewEffect("data\\audio\\click2.ogg");
        snd_gagne = NewEffect("data\\audio\\gagnebloc.ogg");
        curLevel = 0;
        blocPairRun = 0;
        pikoro::srand(1);
        BlocGame_CreateGrid();
    }
    void TearDown() override {
        Release(snd_Click[0]);
        Release(snd_Click[1]);
        Release(snd_gagne);
    }
    static Bloc& At(int line, int bloc) { return wholeGameBlocs.lines[line].blocs[bloc]; }
    // Gives a block an animal, live and unpicked.
    static void Put(int line, int bloc, int16_t kind) {
        At(line, bloc).kind = kind;
        At(line, bloc).fade = 1;
        At(line, bloc).selected = false;
    }
    static bool Clicking() { return snd_Click[0]->IsPlaying() || snd_Click[1]->IsPlaying(); }
    static void Quiet() {
        snd_Click[0]->Stop();
        snd_Click[1]->Stop();
        snd_gagne->Stop();
    }
    // One frame of drift as the game applies it: every moving row moves by the increment.
    static float Drift() {
        const float d = BlocGame_GetScrollIncrement();
        for (BlocLine& row : wholeGameBlocs.lines) {
            if (row.moving) {
                row.y += d;
            }
        }
        return d;
    }
};

} // namespace

// A fresh field: every row waits above the screen and only the last one moves; blocks sit at
// 14 + 89 b, live and unpicked, at level 0 all lions or empty.
TEST_F(BlocRules, AFreshFieldWaitsAboveTheScreenWithOnlyTheLastRowMoving) {
    EXPECT_EQ(wholeGameBlocs.pauseLeft, 0);
    for (int i = 0; i < BLOC_LINES; ++i) {
        EXPECT_EQ(wholeGameBlocs.lines[i].y, -98);
        EXPECT_EQ(wholeGameBlocs.lines[i].moving, i == 6) << "row " << i;
        for (int b = 0; b < BLOCS_PER_LINE; ++b) {
            EXPECT_EQ(At(i, b).x, 14 + 89 * b);
            EXPECT_EQ(At(i, b).fade, 1);
            EXPECT_FALSE(At(i, b).selected);
            EXPECT_TRUE(At(i, b).kind == 0 || At(i, b).kind == BLOC_NONE) << At(i, b).kind;
        }
    }
}

// Over many rows of each level: the share of animals, only the level's kinds, every kind seen,
// the sway in range and its speed with its floor.
TEST_F(BlocRules, NewRowsFollowTheLevel) {
    for (curLevel = 0; curLevel <= 16; ++curLevel) {
        const BlocLevel& level = theBlocLevels[curLevel];
        int animals = 0;
        std::set<int> kinds;
        constexpr int kRows = 3000;
        for (int r = 0; r < kRows; ++r) {
            BlocGame_GenerateLine(2);
            EXPECT_EQ(wholeGameBlocs.lines[2].y, -98);
            EXPECT_TRUE(wholeGameBlocs.lines[2].moving);
            for (const Bloc& b : wholeGameBlocs.lines[2].blocs) {
                ASSERT_TRUE(b.kind == BLOC_NONE || (b.kind >= 0 && b.kind < level.kinds))
                    << "level " << curLevel << " kind " << b.kind;
                if (b.kind != BLOC_NONE) {
                    ++animals;
                    kinds.insert(b.kind);
                }
                ASSERT_GE(b.phase, 0);
                ASSERT_LE(b.phase, 6.19f + 1e-5f);
                ASSERT_GE(b.swing, 0);
                ASSERT_LT(b.swing, 628);
                const float floor = b.swing > 200 ? 0.005f : 0.02f;
                ASSERT_FLOAT_EQ(b.phaseSpeed, std::max((630 - b.swing) / 20000, floor));
            }
        }
        // The swap shuffle is not uniform: it leaves the first cells, the row's, a little fuller.
        const double share = animals / (7.0 * kRows);
        EXPECT_GE(share, level.animalsPer100 / 100.0) << "level " << curLevel;
        EXPECT_LE(share, level.animalsPer100 / 100.0 + 0.1) << "level " << curLevel;
        EXPECT_EQ(static_cast<int>(kinds.size()), level.kinds) << "level " << curLevel;
    }
}

// The drift: 0.5 a frame until a row reaches y = 0, then a pause of the level's length in which
// the row above is released; rows that left the bottom come back at the top regenerated, one
// per pause.
TEST_F(BlocRules, TheDriftPausesAtEachRowAndBringsRowsBackAtTheTop) {
    for (int k = 0; k < 196; ++k) {
        ASSERT_EQ(Drift(), 0.5f) << k;
    }
    EXPECT_EQ(wholeGameBlocs.lines[6].y, 0);
    EXPECT_FALSE(wholeGameBlocs.lines[5].moving);
    EXPECT_EQ(Drift(), 0);
    EXPECT_TRUE(wholeGameBlocs.lines[5].moving) << "released by the pause";
    EXPECT_EQ(wholeGameBlocs.pauseLeft, 120);
    for (int k = 1; k < 120; ++k) {
        ASSERT_EQ(Drift(), 0) << k;
    }
    EXPECT_EQ(Drift(), 0.5f) << "the pause ends with a step";
    // Rows 5 to 1 reach the top in turn, each pause releasing the row above.
    for (int pause = 2; pause <= 6; ++pause) {
        int frames = 0;
        while (Drift() != 0) {
            ++frames;
        }
        EXPECT_EQ(frames, 195) << "pause " << pause;
        for (int k = 1; k < 120; ++k) {
            Drift();
        }
        for (int i = 0; i < BLOC_LINES; ++i) {
            EXPECT_EQ(wholeGameBlocs.lines[i].moving, i >= 6 - pause) << pause << " " << i;
        }
        ASSERT_EQ(Drift(), 0.5f);
    }
    // When row 0 reaches the top, row 6 is at 588, below the screen: it comes back regenerated.
    At(6, 0).selected = true;
    At(6, 0).fade = 0.5f;
    while (Drift() != 0) {
    }
    EXPECT_EQ(wholeGameBlocs.lines[0].y, 0);
    EXPECT_EQ(wholeGameBlocs.lines[1].y, 98);
    EXPECT_EQ(wholeGameBlocs.lines[6].y, -98) << "back at the top";
    EXPECT_TRUE(wholeGameBlocs.lines[6].moving);
    EXPECT_FALSE(At(6, 0).selected);
    EXPECT_EQ(At(6, 0).fade, 1);
    // One row per pause: at the next one row 5 comes back, and row 6 reaches the top.
    for (int k = 0; k < 120; ++k) {
        Drift();
    }
    while (Drift() != 0) {
    }
    EXPECT_EQ(wholeGameBlocs.lines[6].y, 0);
    EXPECT_EQ(wholeGameBlocs.lines[5].y, -98);
    EXPECT_EQ(wholeGameBlocs.lines[4].y, 490);
}

// At level 0 any two blocks make a pair: both fade from 0.9 and the chime plays; the second
// pair raises the level and starts the run again.
TEST_F(BlocRules, AtLevelZeroTwoPairsRaiseTheLevel) {
    Put(6, 0, 0);
    Put(6, 3, 0);
    Put(5, 1, 0);
    Put(4, 6, 0);
    BlocGame_SelectBloc(6, 0);
    EXPECT_TRUE(Clicking());
    BlocGame_SelectBloc(6, 3);
    BlocGame_CheckForPairs();
    EXPECT_FALSE(At(6, 0).selected);
    EXPECT_FALSE(At(6, 3).selected);
    EXPECT_FLOAT_EQ(At(6, 0).fade, 0.86f) << "0.9, then this frame's step";
    EXPECT_FLOAT_EQ(At(6, 3).fade, 0.86f);
    EXPECT_TRUE(snd_gagne->IsPlaying());
    EXPECT_EQ(blocPairRun, 1);
    EXPECT_EQ(curLevel, 0);
    BlocGame_SelectBloc(5, 1);
    BlocGame_SelectBloc(4, 6);
    BlocGame_CheckForPairs();
    EXPECT_EQ(curLevel, 1);
    EXPECT_EQ(blocPairRun, 0);
}

// Where pairGoal is 5, a run of four pairs raises the level.
TEST_F(BlocRules, WherePairGoalIsFiveFourPairsRaiseTheLevel) {
    curLevel = 6;
    for (int pair = 1; pair <= 4; ++pair) {
        Put(6, 0, 3);
        Put(6, 1, 3);
        BlocGame_SelectBloc(6, 0);
        BlocGame_SelectBloc(6, 1);
        BlocGame_CheckForPairs();
        EXPECT_EQ(curLevel, pair < 4 ? 6 : 7) << pair;
        EXPECT_EQ(blocPairRun, pair < 4 ? pair : 0) << pair;
    }
}

// Two different animals: both stay picked and the run falls to 0, every frame; the next pick
// unpicks both and picks only the block clicked.
TEST_F(BlocRules, TwoDifferentPicksResetTheRunAndTheNextClickStartsANewPair) {
    curLevel = 3;
    blocPairRun = 1;
    Put(6, 0, 0);
    Put(6, 1, 1);
    Put(6, 2, 1);
    BlocGame_SelectBloc(6, 0);
    BlocGame_SelectBloc(6, 1);
    BlocGame_CheckForPairs();
    EXPECT_EQ(blocPairRun, 0);
    EXPECT_TRUE(At(6, 0).selected);
    EXPECT_TRUE(At(6, 1).selected);
    EXPECT_EQ(At(6, 0).fade, 1);
    EXPECT_FALSE(snd_gagne->IsPlaying());
    Quiet();
    BlocGame_SelectBloc(6, 2);
    EXPECT_TRUE(Clicking());
    EXPECT_FALSE(At(6, 0).selected);
    EXPECT_FALSE(At(6, 1).selected);
    EXPECT_TRUE(At(6, 2).selected);
    BlocGame_CheckForPairs();
    EXPECT_TRUE(At(6, 2).selected) << "alone, it waits for its partner";
}

// A picked block clicked again is unpicked, with the click either way; an empty cell is neither
// picked nor heard.
TEST_F(BlocRules, APickedBlockClickedAgainIsUnpickedAndAnEmptyCellDoesNothing) {
    Put(6, 0, 2);
    BlocGame_SelectBloc(6, 0);
    EXPECT_TRUE(At(6, 0).selected);
    Quiet();
    BlocGame_SelectBloc(6, 0);
    EXPECT_FALSE(At(6, 0).selected);
    EXPECT_TRUE(Clicking());
    Quiet();
    Put(6, 1, BLOC_NONE);
    At(6, 1).selected = true;
    BlocGame_SelectBloc(6, 1);
    EXPECT_FALSE(At(6, 1).selected);
    EXPECT_FALSE(Clicking());
}

// A matched block fades 0.04 a frame and, once at 0 or below, turns into kind 7 and stays so.
TEST_F(BlocRules, AMatchedBlockFadesOutAndStaysInvisible) {
    Put(6, 0, 4);
    Put(6, 1, 4);
    BlocGame_SelectBloc(6, 0);
    BlocGame_SelectBloc(6, 1);
    int frames = 0;
    while (At(6, 0).kind == 4 && frames < 100) {
        BlocGame_CheckForPairs();
        ++frames;
    }
    EXPECT_EQ(frames, 23);
    EXPECT_EQ(At(6, 0).kind, 7);
    EXPECT_EQ(At(6, 1).kind, 7);
    const float fade = At(6, 0).fade;
    EXPECT_LE(fade, 0);
    BlocGame_CheckForPairs();
    EXPECT_EQ(At(6, 0).fade, fade);
}

// The level climbs through the seventeen levels and returns to 0 after level 16.
TEST_F(BlocRules, TheLevelWrapsAfterSixteen) {
    for (int expected = 1; expected <= 16; ++expected) {
        BlocGame_IncreaseDifficulty();
        EXPECT_EQ(curLevel, expected);
    }
    BlocGame_IncreaseDifficulty();
    EXPECT_EQ(curLevel, 0);
}

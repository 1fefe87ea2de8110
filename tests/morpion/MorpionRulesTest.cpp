// Morpion's rules driven directly: lines, the child's click, the end of a match, a new match and
// the animation of one cell.
#include "MorpionFixture.h"

#include "games/Morpion.h"
#include "platform/system/Random.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"

#include <set>
#include <utility>
#include <vector>

namespace {

// The board marks for a set of cells (3 * column + row) owned by one player.
std::string Marks(const std::vector<int>& cells, char mark) {
    std::string rows(9, '.');
    for (int n : cells) {
        rows[3 * (n % 3) + n / 3] = mark;
    }
    return rows;
}

// The names of the game's sounds that are sounding.
std::string Sounding() {
    std::string names;
    const std::pair<const char*, Sound*> sounds[] = {{"click ", snd_clickmorpion},
                                                     {"wrong ", snd_clickwrong},
                                                     {"pigwins ", morpionsnd_win[0]},
                                                     {"fanfare ", morpionsnd_win[1]}};
    for (const auto& [name, sound] : sounds) {
        if (sound->IsPlaying()) {
            names += name;
        }
    }
    return names;
}

} // namespace

// Every set of three cells, for both players: exactly the eight lines win, and one player's line
// is no win for the other.
TEST_F(MorpionTest, ExactlyTheEightLinesWin) {
    const std::set<std::vector<int>> lines = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                              {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    for (int a = 0; a < 9; ++a) {
        for (int b = a + 1; b < 9; ++b) {
            for (int c = b + 1; c < 9; ++c) {
                const bool isLine = lines.count({a, b, c}) > 0;
                for (const short who : {1, 2}) {
                    SetBoard(Marks({a, b, c}, who == 1 ? 'D' : 'P'));
                    EXPECT_EQ(Morpion_IsWinner(who), isLine) << a << b << c << " for " << who;
                    EXPECT_FALSE(Morpion_IsWinner(static_cast<short>(3 - who)));
                }
            }
        }
    }
}

TEST_F(MorpionTest, AClickOnAnEmptyCellPlacesTheDogGrowingAndPassesTheTurn) {
    Morpion_Click(5); // column 1, row 2
    EXPECT_EQ(Board(), "......"
                       ".D.");
    EXPECT_EQ(morpionGameField[5].scaleSpeed, 0.04f);
    EXPECT_EQ(morpionGameField[5].scale, 0);
    EXPECT_FALSE(myTurn);
    EXPECT_EQ(Sounding(), "click ");
}

// Clicks that change nothing and sound nothing: on the pig's turn, and outside the board.
TEST_F(MorpionTest, ClicksOffTurnOrOffTheBoardDoNothing) {
    const struct {
        bool childsTurn;
        short cell;
    } cases[] = {{false, 4}, {false, 0}, {true, 9}, {true, 200}, {true, -1}};
    for (const auto& c : cases) {
        SetBoard("D........");
        myTurn = c.childsTurn;
        Morpion_Click(c.cell);
        EXPECT_EQ(Board(), "D........") << c.cell;
        EXPECT_EQ(myTurn, c.childsTurn);
        EXPECT_EQ(Sounding(), "") << c.cell;
    }
}

// An occupied cell sounds wrong once; clicks while that sound lasts do not start it over.
TEST_F(MorpionTest, AnOccupiedCellSoundsWrongOnceWhileItLasts) {
    SetBoard("D...P....");
    Morpion_Click(4); // the pig's cell
    EXPECT_EQ(Board(), "D...P....");
    EXPECT_TRUE(myTurn);
    EXPECT_EQ(Sounding(), "wrong ");
    Mix(735);
    Morpion_Click(4);
    Morpion_Click(0);
    Mix(kTestSoundFrames - 735);
    EXPECT_EQ(Sounding(), "") << "the sound was started over";
    Morpion_Click(0);
    EXPECT_EQ(Sounding(), "wrong ");
}

// While the click sound of the pig's move lasts, a click on an empty cell is ignored.
TEST_F(MorpionTest, AClickIsIgnoredWhileTheClickSoundLasts) {
    snd_clickmorpion->Play();
    Morpion_Click(8);
    EXPECT_EQ(Board(), ".........");
    EXPECT_TRUE(myTurn);
    Mix(kTestSoundFrames);
    EXPECT_EQ(Sounding(), "");
    Morpion_Click(8);
    EXPECT_EQ(Board(), "........D");
    EXPECT_FALSE(myTurn);
}

// Endings: the sound, and the loser's animals set shrinking at their own speed.
TEST_F(MorpionTest, TheWinnerEffectOfEachEnding) {
    const struct {
        const char* name;
        const char* rows;
        bool over;
        const char* sound;
        float dogSpeed, pigSpeed;
    } cases[] = {
        {"the child's line on the ninth cell", "DDDPPDDPP", true, "fanfare ", 0, -0.02f},
        {"the child's line", "DDDPP....", true, "fanfare ", 0, -0.02f},
        {"the pig's line", "PPPDD.D..", true, "pigwins ", -0.01f, 0},
        {"both lines: the child's counts", "DDDPPP...", true, "fanfare ", 0, -0.02f},
        {"a draw", "DPDDPPPDD", true, "wrong ", 0, 0},
        {"play goes on", "DP.D.P...", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        SetBoard(c.rows);
        EXPECT_EQ(Morpion_DoTheWinnerEffect(), c.over) << c.name;
        EXPECT_EQ(Sounding(), c.sound) << c.name;
        for (const MorpionCell& cell : morpionGameField) {
            const float expected = cell.owner == 1 ? c.dogSpeed : cell.owner == 2 ? c.pigSpeed : 0;
            EXPECT_EQ(cell.scaleSpeed, expected) << c.name;
        }
        EXPECT_EQ(Board(), c.rows);
        TearDown();
        SetUp();
    }
}

TEST_F(MorpionTest, TheBoardIsOverOnlyWhenFull) {
    SetBoard("DPDDPPPD.");
    EXPECT_FALSE(Morpion_IsGameOver());
    EXPECT_EQ(Sounding(), "");
    SetBoard("DPDDPPPDP");
    EXPECT_TRUE(Morpion_IsGameOver());
    EXPECT_EQ(Sounding(), "wrong ");
}

// A new match: the board emptied, phases from the generator seeded with the tick count, the
// child to play, the fanfare; the pause and the pig's delay are left alone.
TEST_F(MorpionTest, ResetStartsAFreshMatchSeededFromTheTicks) {
    SetBoard("DPDDPPPDP");
    morpionGameField[4].scaleSpeed = -0.01f;
    myTurn = false;
    morpion::pigDelay = 7;
    morpion::endCountdown = 30;
    morpion::matchOver = true;
    BeginMainLoop();
    for (int i = 0; i < 123; ++i) {
        AdvanceTurn();
    }
    Morpion_Reset();

    pikoro::srand(123);
    std::set<float> phases;
    for (const MorpionCell& cell : morpionGameField) {
        EXPECT_EQ(cell.owner, 0);
        EXPECT_EQ(cell.phase, static_cast<float>((pikoro::rand() % 628) / 100));
        EXPECT_EQ(cell.scale, 0);
        EXPECT_EQ(cell.alpha, 0);
        EXPECT_EQ(cell.scaleSpeed, 0);
        phases.insert(cell.phase);
    }
    EXPECT_GT(phases.size(), 1u);
    EXPECT_TRUE(myTurn);
    EXPECT_EQ(Sounding(), "fanfare ");
    EXPECT_EQ(morpion::pigDelay, 7);
    EXPECT_EQ(morpion::endCountdown, 30);
    EXPECT_TRUE(morpion::matchOver);
}

// Growing in, shrinking away: the frame at which a cell is opaque or transparent, and the frame
// at which it comes to rest.
TEST_F(MorpionTest, AnimationFrames) {
    const struct {
        float scale, alpha, speed;
        int faded;            // first frame at full (growing) or no (shrinking) opacity
        int restMin, restMax; // the frame at which scaleSpeed becomes 0
        float restScale;
    } cases[] = {
        {0, 0, 0.04f, 10, 20, 20, 0.8f},  // a placed animal
        {0.8f, 1, -0.02f, 10, 40, 41, 0}, // the pig after the child's win
        {0.8f, 1, -0.01f, 10, 80, 81, 0}, // the dog after the pig's win
    };
    for (const auto& c : cases) {
        MorpionCell& cell = morpionGameField[4];
        cell = {1, 0, c.scale, c.alpha, c.speed};
        const float target = c.speed > 0 ? 1.0f : 0.0f;
        int faded = 0, rest = 0;
        for (int frame = 1; frame <= 100 && rest == 0; ++frame) {
            Taquin_AnimateAnimal(4);
            if (faded == 0 && cell.alpha == target) {
                faded = frame;
            }
            if (cell.scaleSpeed == 0) {
                rest = frame;
            }
        }
        EXPECT_EQ(faded, c.faded) << c.speed;
        EXPECT_GE(rest, c.restMin) << c.speed;
        EXPECT_LE(rest, c.restMax) << c.speed;
        EXPECT_EQ(cell.scale, c.restScale);
        EXPECT_EQ(cell.alpha, target);
    }
}

// The rocking phase advances by 0.05 a frame and starts over at 0 once it exceeds 6.28; an
// animal at rest keeps its size and opacity.
TEST_F(MorpionTest, ThePhaseRocksAndWrapsAndARestingAnimalStaysPut) {
    MorpionCell& cell = morpionGameField[0];
    cell = {2, 6.0f, 0.8f, 1, 0};
    float expected = 6.0f;
    bool wrapped = false;
    for (int frame = 1; frame <= 10; ++frame) {
        Taquin_AnimateAnimal(0);
        expected += 0.05f;
        if (expected > 6.28f) {
            expected = 0;
            wrapped = true;
            EXPECT_EQ(frame, 6);
        }
        EXPECT_FLOAT_EQ(cell.phase, expected) << frame;
        EXPECT_EQ(cell.scale, 0.8f);
        EXPECT_EQ(cell.alpha, 1);
    }
    EXPECT_TRUE(wrapped);
}

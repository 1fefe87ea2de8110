// Morpion's screen run in-process frame by frame, with the real pictures and sounds, a GL
// context and input set by hand: loading and release, where a click lands, the turn order, the
// end-of-match pause and F4.
#include "games/Morpion.h"
#include "games/MorpionState.h"

#include "app/Menu.h"
#include "app/Shell.h"
#include "graphics/Surface.h"
#include "platform/GameWindow.h"
#include "platform/InputSource.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/RunMode.h"
#include "platform/Script.h"
#include "platform/VoiceLayer.h"
#include "sound/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class ScreenEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        window = new GameWindow;
        ASSERT_TRUE(window->CreateGameWindow(640, 480, 16, true, "morpion tests"));
        window->SetTextureRectangleUse(false);
        ASSERT_TRUE(VoiceLayer_OpenManual(nullptr));
        SetResourceBase(PIKORO_BUILD_DIR);
        SetDeterministic(true);
        BeginMainLoop();
    }
    GameWindow* window = nullptr;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ScreenEnvironment);

std::unique_ptr<ScriptPlayer> input;

// From now on the mouse is at (x, y), the button held or not, and the listed keys held.
void SetInput(int x, int y, bool button, std::vector<int> keys = {}) {
    Script script;
    ScriptEvent mouse;
    mouse.kind = ScriptEvent::MOUSE;
    mouse.x = x;
    mouse.y = y;
    script.events.push_back(mouse);
    ScriptEvent press;
    press.kind = ScriptEvent::BUTTON;
    press.down = button;
    script.events.push_back(press);
    for (int key : keys) {
        ScriptEvent k;
        k.kind = ScriptEvent::KEY;
        k.key = key;
        k.down = true;
        script.events.push_back(k);
    }
    input = std::make_unique<ScriptPlayer>(script);
    Input_UseScript(input.get());
}

// The centre of cell n on the screen.
int CellX(int n) { return 310 + 100 * (n / 3); }
int CellY(int n) { return 140 + 100 * (n % 3); }

// The board row by row, top row first: '.' empty, 'D' the dog, 'P' the pig.
std::string Board() {
    std::string rows;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            rows += ".DP"[morpionGameField[3 * c + r].owner];
        }
    }
    return rows;
}

void SetBoard(const std::string& rows) {
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const char mark = rows[3 * r + c];
            MorpionCell& cell = morpionGameField[3 * c + r];
            cell.owner = mark == 'D' ? 1 : mark == 'P' ? 2 : 0;
            cell.scale = cell.owner ? 0.8f : 0;
            cell.alpha = cell.owner ? 1 : 0;
            cell.scaleSpeed = 0;
        }
    }
}

// The cell the pig will take on its next move, without disturbing the generator's sequence:
// reseeds it with seed and replays its draws.
int PredictPigCell(unsigned seed) {
    pikoro::srand(seed);
    int n;
    do {
        n = pikoro::rand() % 9;
    } while (morpionGameField[n].owner != 0);
    pikoro::srand(seed);
    return n;
}

class MorpionScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        morpion::pigDelay = 0;
        morpion::endCountdown = 0;
        morpion::matchOver = false;
        SetInput(0, 0, false);
        ASSERT_EQ(Morpion_Init(), 1);
    }
    void TearDown() override {
        Morpion_Free();
        Input_UseScript(nullptr);
    }
    // One turn of the main loop with Morpion active: the frame, the view reset, 1/60 s of sound.
    static void Frame() {
        Morpion_Go();
        ResetView();
        VoiceLayer_MixFrames(kVoiceFramesPerTurn, nullptr);
        AdvanceTurn();
    }
};

std::vector<const void*> Resources() {
    return {surf_morpionFond,  surf_logomorpion, surf_morpanimals, surf_cornerMascot,
            surf_corner,       morpionmusic,     snd_clickmorpion, snd_clickwrong,
            morpionsnd_win[0], morpionsnd_win[1]};
}

} // namespace

// Init loads the five pictures, starts the music although the music switch is off, starts a match
// with its fanfare and installs the frame function.
TEST_F(MorpionScreen, InitLoadsEverythingAndStartsAMatch) {
    ASSERT_FALSE(bMUSIC);
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s :
         {surf_morpionFond, surf_logomorpion, surf_morpanimals, surf_cornerMascot, surf_corner}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_EQ(gameIdleFunc, &Morpion_Go);
    EXPECT_TRUE(morpionmusic->IsPlaying());
    EXPECT_TRUE(morpionsnd_win[1]->IsPlaying());
    EXPECT_EQ(Board(), ".........");
    EXPECT_TRUE(myTurn);
}

TEST_F(MorpionScreen, FreeReleasesEverythingAndMayRunTwice) {
    Morpion_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    Morpion_Free();
}

// Escape releases everything and hands the frame over to the menu.
TEST_F(MorpionScreen, EscapeGoesBackToTheMenu) {
    SetInput(CellX(4), CellY(4), true, {24});
    Frame();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_NE(gameIdleFunc, &Morpion_Go);
    EXPECT_EQ(Board(), ".........") << "no click is taken in the frame that leaves";
    Menu_Free();
}

// Only points strictly inside a 100 x 100 cell click it; the grid's pixel lines belong to none.
TEST_F(MorpionScreen, OnlyPointsStrictlyInsideACellClickIt) {
    const struct {
        int x, y, cell; // -1: no cell
    } cases[] = {
        {261, 91, 0},   {359, 189, 0},  {361, 140, 3},  {559, 389, 8},  {310, 291, 2},
        {260, 140, -1}, {360, 140, -1}, {460, 240, -1}, {560, 340, -1}, {310, 90, -1},
        {310, 190, -1}, {410, 290, -1}, {510, 390, -1}, {200, 200, -1}, {600, 420, -1},
    };
    for (const auto& c : cases) {
        Morpion_Reset();
        snd_clickmorpion->Stop();
        SetInput(c.x, c.y, true);
        Frame();
        int placed = -1;
        for (int n = 0; n < 9; ++n) {
            if (morpionGameField[n].owner == 1) {
                placed = n;
            }
        }
        EXPECT_EQ(placed, c.cell) << c.x << ", " << c.y;
        EXPECT_EQ(myTurn, c.cell < 0);
    }
}

// Holding the button does nothing more on the pig's turn; held over an empty cell it places the
// next dog in the first frame after the pig has played whose click sound has ended.
TEST_F(MorpionScreen, AHeldButtonPlacesTheNextDogOnceThePigsClickHasEnded) {
    snd_clickmorpion->Stop();
    SetInput(CellX(0), CellY(0), true);
    Frame();
    ASSERT_EQ(Board(), "D........");
    int hover = -1;
    int frames = 0;
    // Choose a cell the pig will not take, fixing its draw by reseeding before it moves.
    const unsigned seed = 777;
    const int pigCell = PredictPigCell(seed);
    for (int n = 1; n < 9 && hover < 0; ++n) {
        hover = n != pigCell ? n : -1;
    }
    SetInput(CellX(hover), CellY(hover), true);
    while (!myTurn && frames < 200) {
        pikoro::srand(seed);
        Frame();
        ++frames;
        if (!myTurn) {
            EXPECT_EQ(morpionGameField[hover].owner, 0);
        }
    }
    EXPECT_EQ(frames, 70) << "the pig answers 70 frames after the click";
    EXPECT_EQ(morpionGameField[pigCell].owner, 2);
    int sounding = 0;
    while (snd_clickmorpion->IsPlaying() && sounding < 200) {
        EXPECT_EQ(morpionGameField[hover].owner, 0) << "placed while the pig's click sounds";
        Frame();
        ++sounding;
    }
    EXPECT_GT(sounding, 0) << "the pig's click ended within its own frame";
    EXPECT_EQ(morpionGameField[hover].owner, 0);
    Frame();
    EXPECT_EQ(morpionGameField[hover].owner, 1);
    EXPECT_FALSE(myTurn);
}

// The end-of-match pause: the loser shrinks (none on a draw), nothing is played for 250 frames,
// everything fades in the last 80, then a fresh match starts.
TEST_F(MorpionScreen, TheEndOfMatchPause) {
    const struct {
        const char* name;
        const char* before;
        int lastCell;
        Sound** sound;
        float pigSpeed;
    } cases[] = {
        {"the child wins", "DD.PP....", 6, &morpionsnd_win[1], -0.02f},
        {"a draw", "DPDDPPPD.", 8, &snd_clickwrong, 0},
    };
    for (const auto& c : cases) {
        Morpion_Reset();
        SetBoard(c.before);
        snd_clickmorpion->Stop();
        morpionsnd_win[1]->Stop();
        SetInput(CellX(c.lastCell), CellY(c.lastCell), true);
        Frame();
        ASSERT_EQ(morpionGameField[c.lastCell].owner, 1) << c.name;
        Frame();
        EXPECT_EQ(morpion::endCountdown, 250) << c.name;
        EXPECT_TRUE(morpion::matchOver);
        EXPECT_TRUE((*c.sound)->IsPlaying()) << c.name;
        for (const MorpionCell& cell : morpionGameField) {
            if (cell.owner == 2) {
                EXPECT_EQ(cell.scaleSpeed, c.pigSpeed) << c.name;
            }
        }
        const std::string decided = Board();
        // Held over the first empty cell, if any: no click is taken during the pause.
        const size_t empty = decided.find('.');
        if (empty != std::string::npos) {
            const int n = 3 * static_cast<int>(empty % 3) + static_cast<int>(empty / 3);
            SetInput(CellX(n), CellY(n), true);
        }
        for (int k = 1; k < 250; ++k) {
            const float before = morpionGameField[c.lastCell].alpha;
            Frame();
            ASSERT_EQ(Board(), decided) << c.name << " frame " << k;
            const float after = morpionGameField[c.lastCell].alpha;
            if (k >= 170) {
                EXPECT_NEAR(before - after, std::min(before, 0.015f), 1e-5) << c.name << k;
            } else if (k >= 10) {
                EXPECT_EQ(after, 1) << c.name << " frame " << k;
            }
        }
        EXPECT_EQ(morpionGameField[c.lastCell].alpha, 0);
        EXPECT_EQ(morpion::endCountdown, 1);
        SetInput(0, 0, false);
        Frame();
        EXPECT_EQ(morpion::endCountdown, 0);
        EXPECT_FALSE(morpion::matchOver);
        EXPECT_EQ(Board(), ".........") << c.name;
        EXPECT_TRUE(myTurn);
    }
}

// A held F4 starts the match over in every frame, seeded with that frame's tick count, and ends
// the frame there: the fresh board is not animated.
TEST_F(MorpionScreen, AHeldF4RestartsTheMatchEveryFrame) {
    SetBoard("DP.D.P...");
    myTurn = false;
    SetInput(CellX(2), CellY(2), true, {13});
    for (int i = 0; i < 3; ++i) {
        const uint32_t tick = CurrentTurn();
        morpionsnd_win[1]->Stop();
        Frame();
        EXPECT_EQ(Board(), ".........");
        EXPECT_TRUE(myTurn);
        EXPECT_TRUE(morpionsnd_win[1]->IsPlaying());
        pikoro::srand(tick);
        for (const MorpionCell& cell : morpionGameField) {
            EXPECT_EQ(cell.phase, static_cast<float>((pikoro::rand() % 628) / 100));
        }
    }
}

// The pause and the turning background outlast a visit: a child who leaves during a pause
// comes back to a fresh board and sits out the rest of it.
TEST_F(MorpionScreen, ThePauseAndTheBackgroundOutlastAVisit) {
    SetBoard("DD.PP....");
    snd_clickmorpion->Stop();
    SetInput(CellX(6), CellY(6), true);
    Frame();
    Frame();
    ASSERT_EQ(morpion::endCountdown, 250);
    for (int k = 0; k < 100; ++k) {
        Frame();
    }
    const float angle = morpion::fondAngle;
    SetInput(0, 0, false, {24});
    Frame();
    Menu_Free();
    SetInput(CellX(4), CellY(4), true);
    Morpion_Init();
    EXPECT_EQ(Board(), ".........");
    EXPECT_EQ(morpion::endCountdown, 150) << "the frame that leaves does not count down";
    EXPECT_FLOAT_EQ(morpion::fondAngle, angle + 0.02f);
    snd_clickmorpion->Stop();
    for (int k = 0; k < 150; ++k) {
        Frame();
        ASSERT_EQ(Board(), ".........") << "a click was taken during the pause, frame " << k;
    }
    Frame();
    EXPECT_EQ(Board(), "....D....");
}

// Morpion's screen run in-process frame by frame, with the real pictures and sounds, a GL
// context and input set by hand: loading and release, where a click lands, the turn order, the
// end-of-match pause and F4.
#include "games/Morpion.h"
#include "games/MorpionState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/input/InputSource.h"
#include "platform/input/Script.h"
#include "platform/system/Paths.h"
#include "platform/system/Random.h"
#include "platform/system/RunMode.h"
#include "platform/video/GameWindow.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using screen::ClearFrame;
using screen::MixOut;
using screen::Peak;
using screen::ReadFrame;
using screen::SetInput;

// The centre of cell n on the screen.
int CellX(int n) { return kMorpionGridLeft + kMorpionCellSize / 2 + kMorpionCellSize * (n / 3); }
int CellY(int n) { return kMorpionGridTop + kMorpionCellSize / 2 + kMorpionCellSize * (n % 3); }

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
        bMUSIC = true; // the launcher's "No music" box unchecked
        ASSERT_EQ(Morpion_Init(), 1);
    }
    void TearDown() override {
        Morpion_Free();
        screen::ClearInput();
        bMUSIC = false;
    }
    // One turn of the main loop with Morpion active: the frame, the view reset, 1/60 s of sound.
    static void Frame() { screen::RunFrame(Morpion_Go); }
};

std::vector<const void*> Resources() {
    return {surf_morpionFond,  surf_logomorpion, surf_morpanimals, surf_cornerMascot,
            surf_corner,       morpionmusic,     snd_clickmorpion, snd_clickwrong,
            morpionsnd_win[0], morpionsnd_win[1]};
}

} // namespace

// Init loads the five pictures, starts the music, starts a match with its fanfare and installs
// the frame function.
TEST_F(MorpionScreen, InitLoadsEverythingAndStartsAMatch) {
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s :
         {surf_morpionFond, surf_logomorpion, surf_morpanimals, surf_cornerMascot, surf_corner}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_TRUE(surf_morpionFond->repeat) << "the star field is tiled";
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
    const int entries = screen::MenuEntries();
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1) << "GoToMenu once";
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_NE(gameIdleFunc, &Morpion_Go);
    EXPECT_EQ(Board(), ".........") << "no click is taken in the frame that leaves";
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

// The pig plays before the mouse is read: with a click sound that never sounds (a missing file),
// a button held over an empty cell places the dog in the very frame the pig moves.
TEST_F(MorpionScreen, ThePigMovesBeforeTheClickIsRead) {
    delete snd_clickmorpion;
    snd_clickmorpion = new Sound();
    SetBoard("D........");
    myTurn = false;
    morpion::pigDelay = 1;
    const unsigned seed = 99;
    const int pigCell = PredictPigCell(seed);
    const int hover = pigCell == 8 ? 7 : 8;
    SetInput(CellX(hover), CellY(hover), true);
    Frame();
    ASSERT_EQ(morpion::pigDelay, 0);
    pikoro::srand(seed);
    Frame();
    EXPECT_EQ(morpionGameField[pigCell].owner, 2);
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

// With the launcher's "No music" box checked the music holds no stream and nothing of it is
// heard; the fanfare and the clicks sound as with the box unchecked.
TEST_F(MorpionScreen, TheNoMusicBoxSilencesTheMusicButNotTheEffects) {
    for (const bool music : {true, false}) {
        Morpion_Free();
        bMUSIC = music;
        ASSERT_EQ(Morpion_Init(), 1);
        EXPECT_EQ(morpionmusic->IsPlaying(), music);
        EXPECT_TRUE(morpionsnd_win[1]->IsPlaying()) << "the fanfare of a new match";
        morpionsnd_win[1]->Stop();
        const int heard = Peak(MixOut(4 * kVoiceFramesPerTurn));
        EXPECT_EQ(music ? heard > 100 : heard == 0, true) << "music " << music << ": " << heard;
        morpionmusic->Stop();
        SetInput(CellX(4), CellY(4), true);
        Frame();
        ASSERT_EQ(Board(), "....D....");
        EXPECT_GT(Peak(MixOut(2 * kVoiceFramesPerTurn)), 100) << "the click, music " << music;
    }
}

// The music is ingame03 streamed at volume 60, the effects their own files at volume 70: each
// mixes to exactly what a sound loaded that way mixes to.
TEST_F(MorpionScreen, EachSoundIsItsFileAtItsVolume) {
    morpionsnd_win[1]->Stop();
    const std::vector<int16_t> music = MixOut(4 * kVoiceFramesPerTurn);
    ASSERT_GT(Peak(music), 100);
    delete morpionmusic;
    morpionmusic = nullptr;
    const auto streamed = [](int volume) {
        Sound reference;
        reference.OpenStream(GetResourcePath("data\\audio\\ingame03.ogg"));
        reference.PlayStream(true);
        reference.SetVolume(volume);
        return MixOut(4 * kVoiceFramesPerTurn);
    };
    EXPECT_EQ(music, streamed(60));
    EXPECT_NE(music, streamed(70));

    const struct {
        Sound** sound;
        const char* file;
    } effects[] = {{&snd_clickmorpion, "data\\audio\\click1.ogg"},
                   {&snd_clickwrong, "data\\audio\\gagnebloc.ogg"},
                   {&morpionsnd_win[0], "data\\audio\\win.ogg"},
                   {&morpionsnd_win[1], "data\\audio\\memorygagne.ogg"}};
    for (const auto& e : effects) {
        (*e.sound)->Play();
        const std::vector<int16_t> played = MixOut(2 * kVoiceFramesPerTurn);
        (*e.sound)->Stop();
        ASSERT_GT(Peak(played), 100) << e.file;
        for (const int volume : {70, 100}) {
            Sound reference;
            ASSERT_TRUE(reference.LoadSample(GetResourcePath(e.file), volume, false, 1));
            reference.Play();
            EXPECT_EQ(played == MixOut(2 * kVoiceFramesPerTurn), volume == 70)
                << e.file << " against volume " << volume;
        }
    }
}

// The grid: eight white lines with their overshoots and opacities, verticals first, each pixel
// the blend of the lines over it, and nothing else around them.
TEST_F(MorpionScreen, TheGridLinesAreDrawnInPlace) {
    const struct {
        int left, top, right, bottom;
        float alpha;
    } lines[] = {{260, 90, 261, 390, 0.9f},  {360, 78, 361, 405, 0.7f}, {460, 85, 461, 399, 0.7f},
                 {560, 90, 561, 390, 0.9f},  {260, 90, 560, 91, 0.9f},  {248, 190, 567, 191, 0.7f},
                 {242, 290, 572, 291, 0.7f}, {260, 390, 560, 391, 0.9f}};
    SetBoard(".........");
    ClearFrame();
    Taquin_AfficheAnimals();
    const std::vector<uint8_t> frame = ReadFrame();
    int wrong = 0;
    for (int y = 70; y < 415; ++y) {
        for (int x = 235; x < 580; ++x) {
            float expected = 0;
            for (const auto& l : lines) {
                if (x >= l.left && x < l.right && y >= l.top && y < l.bottom) {
                    expected = expected * (1 - l.alpha) + 255 * l.alpha;
                }
            }
            const uint8_t* p = &frame[(static_cast<size_t>(y) * 640 + x) * 4];
            for (int c = 0; c < 3; ++c) {
                if (std::abs(p[c] - expected) > 2 && wrong++ < 5) {
                    ADD_FAILURE() << "(" << x << ", " << y << ") is " << int(p[c]) << ", not "
                                  << expected;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The dog is the first 128 x 128 animal, the pig the second, each drawn with its top-left
// corner at (244 + 100 c, 74 + 100 r), turned by 20 cos(phase) after this frame's step, at the
// cell's scale and opacity.
TEST_F(MorpionScreen, TheAnimalsAreDrawnFromTheirCells) {
    ClearFrame();
    SetBoard(".........");
    Taquin_AfficheAnimals();
    surf_morpanimals->DrawSprite(0, 0, 128, 128, 244, 74, 20 * std::cos(1.0f + 0.05f), 0.8f, 1);
    surf_morpanimals->DrawSprite(128, 0, 256, 128, 444, 274, 20 * std::cos(4.0f + 0.05f), 0.5f,
                                 0.6f);
    const std::vector<uint8_t> expected = ReadFrame();

    ClearFrame();
    morpionGameField[0] = {1, 1.0f, 0.8f, 1, 0};
    morpionGameField[8] = {2, 4.0f, 0.5f, 0.6f, 0};
    Taquin_AfficheAnimals();
    const std::vector<uint8_t> drawn = ReadFrame();
    size_t differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        differing += drawn[i] != expected[i];
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_FLOAT_EQ(morpionGameField[0].phase, 1.05f);
}

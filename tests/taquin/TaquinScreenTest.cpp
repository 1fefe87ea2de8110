// Taquin's screen run in-process frame by frame, with the real pictures and sounds, a GL context
// and input set by hand: loading and release, where a click lands, a held button, the win
// display, F4 and Escape.
#include "games/Taquin.h"
#include "games/TaquinState.h"

#include "TaquinBoard.h"
#include "TaquinSlots.h"
#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screen::SetInput;

bool Sliding() {
    for (const TaquinSlot& slot : JeuTaquin) {
        if (slot.dx != 0 || slot.dy != 0) {
            return true;
        }
    }
    return false;
}

std::vector<const void*> Resources() {
    return {surf_logotaquin, surf_fondtaquin, surf_taquin,    surf_winTaquin,
            music_Taquin,    snd_clicktaquin, snd_taquingagne};
}

class TaquinScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        taquinDifficulty = 0;
        taquinWinTimer = 0;
        SetInput(0, 0, false);
        bMUSIC = true; // the launcher's "No music" box unchecked
        ASSERT_TRUE(Taquin_Init());
    }
    void TearDown() override {
        Taquin_Free();
        screen::ClearInput();
        bMUSIC = false;
    }
    static void Frame() { screen::RunFrame(Taquin_Go); }
};

} // namespace

// Init loads the four pictures, starts the music, shuffles a board and installs the frame
// function; each entry makes the next shuffle 4 attempts harder.
TEST_F(TaquinScreen, InitLoadsEverythingAndShuffles) {
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s : {surf_logotaquin, surf_fondtaquin, surf_taquin, surf_winTaquin}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_TRUE(surf_fondtaquin->repeat) << "the star field is tiled";
    EXPECT_EQ(gameIdleFunc, &Taquin_Go);
    EXPECT_TRUE(music_Taquin->IsPlaying());
    EXPECT_FALSE(snd_clicktaquin->IsPlaying());
    EXPECT_EQ(taquinDifficulty, 4);
    EXPECT_FALSE(Taquin_isGameWon());
    Taquin_Free();
    ASSERT_TRUE(Taquin_Init());
    EXPECT_EQ(taquinDifficulty, 8) << "kept from the last visit";
}

// With the launcher's "No music" box checked the music holds no stream and nothing of it is
// heard; a slide sounds as with the box unchecked.
TEST_F(TaquinScreen, TheNoMusicBoxSilencesTheMusicButNotTheEffects) {
    for (const bool music : {true, false}) {
        Taquin_Free();
        bMUSIC = music;
        ASSERT_TRUE(Taquin_Init());
        EXPECT_EQ(music_Taquin->IsPlaying(), music);
        const int heard = screen::Peak(screen::MixOut(4 * kVoiceFramesPerTurn));
        EXPECT_EQ(music ? heard > 100 : heard == 0, true) << "music " << music << ": " << heard;
        music_Taquin->Stop();
        SetBoard("0123.5674");
        SetInput(SlotX(7), SlotY(7), true);
        Frame();
        ASSERT_EQ(Board(), "0123756.4");
        EXPECT_GT(screen::Peak(screen::MixOut(2 * kVoiceFramesPerTurn)), 100)
            << "the slide, music " << music;
    }
}

TEST_F(TaquinScreen, FreeReleasesEverythingAndMayRunTwice) {
    Taquin_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    Taquin_Free();
}

// Escape releases everything and hands the frame over to the menu, taking no click.
TEST_F(TaquinScreen, EscapeGoesBackToTheMenu) {
    SetBoard("01234567.");
    SetInput(SlotX(7), SlotY(7), true, {24});
    const int entries = screen::MenuEntries();
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1) << "GoToMenu once";
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_EQ(Board(), "01234567.");
}

// F4 goes back to the easiest shuffle, 3 attempts, and takes no click; held, it shuffles every
// frame.
TEST_F(TaquinScreen, F4StartsAgainAtTheEasiestShuffle) {
    Taquin_resetGame();
    ASSERT_EQ(taquinDifficulty, 8);
    SetInput(0, 0, false, {13});
    Frame();
    EXPECT_EQ(taquinDifficulty, 4);
    Frame();
    EXPECT_EQ(taquinDifficulty, 4);
    EXPECT_FALSE(Sliding());
    SetInput(0, 0, false);
    Frame();
    EXPECT_EQ(taquinDifficulty, 4);
}

// Only points strictly inside a piece click it: its first and last pixel rows and columns do
// not; the hole takes no click, nor a piece far from it. Piece 7 sits at (370, 290)-(470, 390)
// below the hole.
TEST_F(TaquinScreen, OnlyPointsStrictlyInsideAPieceClickIt) {
    const struct {
        int x, y;
        bool moves;
    } cases[] = {
        {371, 291, true},  {469, 389, true},  {420, 340, true},  {370, 340, false},
        {470, 340, false}, {420, 290, false}, {420, 390, false}, {520, 340, false},
        {320, 340, false}, {420, 240, false},
    };
    for (const auto& c : cases) {
        SetBoard("0123.5674");
        snd_clicktaquin->Stop();
        SetInput(c.x, c.y, true);
        Frame();
        EXPECT_EQ(Board(), c.moves ? "0123756.4" : "0123.5674") << c.x << ", " << c.y;
        EXPECT_EQ(snd_clicktaquin->IsPlaying(), c.moves) << c.x << ", " << c.y;
    }
}

// A held button swept over the pieces next to the hole moves them one after the other, each in
// the frame the previous slide ends; clicks during a slide do nothing and sound nothing.
TEST_F(TaquinScreen, AHeldButtonMovesOnePieceAtATime) {
    SetBoard("0123.5674");
    SetInput(SlotX(7), SlotY(7), true);
    Frame();
    ASSERT_EQ(Board(), "0123756.4");
    snd_clicktaquin->Stop();
    // Over piece 6, next to the hole now in slot 7, the button still held.
    SetInput(SlotX(6), SlotY(6), true);
    int frames = 0;
    while (Board() == "0123756.4" && frames < 100) {
        EXPECT_TRUE(Sliding());
        EXPECT_FALSE(snd_clicktaquin->IsPlaying()) << "frame " << frames;
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 33) << "the second move comes in the frame the first slide ends";
    EXPECT_EQ(Board(), "012375.64");
    EXPECT_TRUE(snd_clicktaquin->IsPlaying());
    EXPECT_EQ(JeuTaquin[4].y, 190) << "the first piece is home";
}

// The last move solves the puzzle: the fanfare and the solved picture for 100 frames, growing
// and fading, clicks ignored; then a new shuffle with 4 attempts more.
TEST_F(TaquinScreen, TheWinDisplayLastsOneHundredFrames) {
    SetBoard("0123456.7");
    SetInput(SlotX(8), SlotY(8), true);
    Frame();
    ASSERT_EQ(Board(), "01234567.");
    SetInput(0, 0, false);
    for (int frame = 0; frame < 33; ++frame) {
        Frame();
        EXPECT_EQ(taquinWinTimer, 0) << "not won while piece 7 slides";
    }
    ASSERT_TRUE(Taquin_isGameWon());
    snd_taquingagne->Stop();
    Frame();
    EXPECT_EQ(taquinWinTimer, 99);
    EXPECT_TRUE(snd_taquingagne->IsPlaying());
    EXPECT_FLOAT_EQ(taquinWinZoom, 1 - 0.004f);
    EXPECT_FLOAT_EQ(taquinWinAlpha, 1 - 0.009f);
    EXPECT_EQ(taquinWinAngle, 0);
    // Clicks on the board, even on piece 7 next to the hole, are ignored.
    SetInput(SlotX(7), SlotY(7), true);
    for (int k = 2; k < 100; ++k) {
        Frame();
        EXPECT_EQ(taquinWinTimer, 100 - k);
        EXPECT_NEAR(taquinWinZoom, 1 - 0.004 * k, 1e-4);
        EXPECT_NEAR(taquinWinAlpha, 1 - 0.009 * k, 1e-4);
        EXPECT_EQ(Board(), "01234567.") << "frame " << k;
        EXPECT_EQ(taquinDifficulty, 4);
    }
    SetInput(0, 0, false);
    Frame();
    EXPECT_EQ(taquinWinTimer, 0);
    EXPECT_EQ(taquinDifficulty, 8) << "the new shuffle is 4 attempts harder";
    EXPECT_NE(Board(), "01234567.");
}

// SliceGame's screen run in-process frame by frame, with the real pictures and sounds, a GL
// context and input set by hand: loading and release, the on-screen buttons,
// Escape and F4.
#include "games/SliceGame.h"
#include "games/SliceGameState.h"

#include "SliceGameFixture.h"
#include "games/Screen.h"
#include "games/TurnReader.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/input/Input.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using screen::SetInput;
using slicegame::clickedButton;
using slicegame::targetAlpha;

class SliceScreen : public SliceGameTest {
  protected:
    static void Frame() { screen::RunFrame(SliceGame_MainLoop); }
};

std::vector<const void*> Resources() {
    std::vector<const void*> all = {
        snd_Slide,  snd_wintheslide,      snd_beep, surf_fond, surf_arrow,
        surf_backg, surf_flechepointeuse, snd_Music};
    all.insert(all.end(), std::begin(surf_animal), std::end(surf_animal));
    return all;
}

} // namespace

// Init loads every picture and sound, creates the music slot without music while the switch is
// off, starts a one-slice puzzle and installs the frame function.
TEST_F(SliceScreen, InitLoadsEverythingAndStartsAPuzzle) {
    ASSERT_FALSE(bMUSIC);
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s : surf_animal) {
        EXPECT_EQ(s->width, 200) << "picture missing: build the data first";
        EXPECT_EQ(s->height, 250);
    }
    EXPECT_TRUE(surf_backg->repeat);
    EXPECT_FALSE(snd_Music->IsPlaying());
    EXPECT_EQ(gameIdleFunc, &SliceGame_MainLoop);
    EXPECT_EQ(animalPlayGround.rowCount, 1);
}

TEST_F(SliceScreen, FreeReleasesEverythingAndMayRunTwice) {
    SliceGame_FreeGame();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    SliceGame_FreeGame();
}

// A button counts while the pointer is strictly inside its 45 x 50 rectangle and the mouse
// button is down; its edges belong to none.
TEST_F(SliceScreen, AButtonIsPressedStrictlyInsideItsRectangle) {
    for (short k = 0; k < 4; ++k) {
        const int bx = flechesMenu[k].x;
        const int by = flechesMenu[k].y;
        const struct {
            int x, y;
            bool inside;
        } points[] = {{bx + 1, by + 1, true}, {bx + 44, by + 49, true},
                      {bx, by + 25, false},   {bx + 45, by + 25, false},
                      {bx + 22, by, false},   {bx + 22, by + 50, false}};
        for (const auto& p : points) {
            SetInput(p.x, p.y, true);
            EXPECT_EQ(SliceGame_Draw(ReadTurnInput()), p.inside ? k : -1)
                << k << " at " << p.x << ", " << p.y;
            SetInput(p.x, p.y, false);
            EXPECT_EQ(SliceGame_Draw(ReadTurnInput()), -1) << "hovered without the button";
            ResetView();
        }
    }
}

// The down button clicked and held moves the selection once, in the frame after the press.
TEST_F(SliceScreen, TheDownButtonHeldMovesTheSelectionOnce) {
    SliceGame_CreateSlices(4, 0.5f);
    SetInput(flechesMenu[1].x + 20, flechesMenu[1].y + 20, true);
    Frame();
    EXPECT_EQ(animalPlayGround.currentRow, 0) << "acted on in the next frame";
    for (int k = 0; k < 30; ++k) {
        Frame();
        ASSERT_EQ(animalPlayGround.currentRow, 1) << k;
    }
    SetInput(flechesMenu[1].x + 20, flechesMenu[1].y + 20, false);
    Frame();
    Frame();
    SetInput(flechesMenu[1].x + 20, flechesMenu[1].y + 20, true);
    Frame();
    Frame();
    EXPECT_EQ(animalPlayGround.currentRow, 2);
}

// Escape releases everything and goes to the menu; a new visit keeps the level.
TEST_F(SliceScreen, EscapeGoesToTheMenuAndANewVisitKeepsTheLevel) {
    sSGS.sliceCount = 5;
    sSGS.puzzlesSolved = 2;
    const int entries = screen::MenuEntries();
    SetInput(0, 0, false, {24});
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1);
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_EQ(clickedButton, -1);
    SetInput(0, 0, false);
    ASSERT_TRUE(SliceGame_Init());
    EXPECT_EQ(animalPlayGround.rowCount, 5);
    EXPECT_EQ(sSGS.puzzlesSolved, 2);
}

// F4 during the end effect starts a one-slice puzzle at once, at the first level; the target
// fades back in from where it was.
TEST_F(SliceScreen, F4DuringTheEndEffectStartsAOneSlicePuzzle) {
    sSGS.sliceCount = 3;
    sSGS.puzzlesSolved = 1;
    SliceGame_CreateSlices(3, 0.5f);
    for (int j = 0; j < 3; ++j) {
        animalPlayGround.columnAnimal[2][j] = sSGS.targetAnimal;
    }
    SetInput(0, 0, false);
    Frame();
    ASSERT_TRUE(gWon);
    for (int k = 0; k < 40; ++k) {
        Frame();
    }
    const float alpha = targetAlpha;
    ASSERT_LT(alpha, 0.7f);
    SetInput(0, 0, false, {13});
    Frame();
    EXPECT_FALSE(gWon);
    EXPECT_EQ(sSGS.sliceCount, 1);
    EXPECT_EQ(sSGS.puzzlesSolved, 0);
    EXPECT_EQ(animalPlayGround.rowCount, 1);
    EXPECT_NEAR(targetAlpha, alpha - 0.01f, 1e-5) << "the frame's own step, before F4";
    SetInput(0, 0, false);
    Frame();
    EXPECT_NEAR(targetAlpha, alpha, 1e-5) << "fades back in from where it was";
}

// Each effect is its own file, loaded and played at its own volumes: it mixes to exactly what a
// sound made that way mixes to, and not to the same file played at another volume.
TEST_F(SliceScreen, EachEffectIsItsFileAtItsVolumes) {
    const struct {
        Sound** sound;
        const char* file;
        int load, play;
    } effects[] = {{&snd_Slide, "data\\audio\\slide.ogg", 5, 30},
                   {&snd_wintheslide, "data\\audio\\bonslide.ogg", 100, 40},
                   {&snd_beep, "data\\audio\\beepslide.ogg", 100, 50}};
    for (const auto& e : effects) {
        (*e.sound)->Play();
        const std::vector<int16_t> played = screen::MixOut(2 * kVoiceFramesPerTurn);
        (*e.sound)->Stop();
        ASSERT_GT(screen::Peak(played), 100) << e.file;
        for (const int volume : {e.play, 100}) {
            Sound reference;
            ASSERT_TRUE(reference.LoadSample(GetResourcePath(e.file), e.load, false, 1));
            reference.SetVolume(volume);
            reference.Play();
            EXPECT_EQ(played == screen::MixOut(2 * kVoiceFramesPerTurn), volume == e.play)
                << e.file << " against volume " << volume;
        }
    }
}

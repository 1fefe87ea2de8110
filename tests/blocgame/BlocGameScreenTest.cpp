// BlocGame's screen run in-process frame by frame, with the real pictures and sounds, a GL
// context and input set by hand: loading and release, where and when a click
// lands, Escape and F4.
#include "games/BlocGame.h"
#include "games/BlocGameState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/Paths.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using blocgame::blocPairRun;
using blocgame::curLevel;
using screen::SetInput;

class BlocScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        curLevel = 0;
        blocPairRun = 0;
        blocgame::blocPrevButton = false;
        SetInput(0, 0, false);
        ASSERT_TRUE(BlocGame_Init());
        // The drift stands still: the field stays where a test puts it.
        wholeGameBlocs.pauseLeft = 100000;
    }
    void TearDown() override {
        BlocGame_Free();
        screen::ClearInput();
        gameIdleFunc = nullptr;
    }
    static void Frame() { screen::RunFrame(BlocGame_Go); }
    static Bloc& At(int line, int bloc) { return wholeGameBlocs.lines[line].blocs[bloc]; }
    // Row `line` moving at y with a live lion at index `bloc` and no other block.
    static void PlaceLion(int line, float y, int bloc) {
        BlocLine& row = wholeGameBlocs.lines[line];
        row.y = y;
        row.moving = true;
        for (Bloc& b : row.blocs) {
            b.kind = BLOC_NONE;
            b.selected = false;
            b.fade = 1;
        }
        row.blocs[bloc].kind = 0;
    }
    // Presses and releases the button at (x, y), one frame each.
    static void Click(int x, int y) {
        SetInput(x, y, true);
        Frame();
        SetInput(x, y, false);
        Frame();
    }
};

std::vector<const void*> Resources() {
    return {surf_fondbloc, surf_blocs,   surf_puzzlepiece, surf_select,
            snd_Click[0],  snd_Click[1], snd_gagne,        snd_Music};
}

} // namespace

// Init loads the four pictures and three sounds, creates the music slot without music while the
// switch is off, builds a fresh field and installs the frame function.
TEST_F(BlocScreen, InitLoadsEverythingAndBuildsAFreshField) {
    ASSERT_FALSE(bMUSIC);
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s : {surf_fondbloc, surf_blocs, surf_puzzlepiece, surf_select}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_TRUE(surf_fondbloc->repeat);
    EXPECT_FALSE(snd_Music->IsPlaying());
    EXPECT_EQ(gameIdleFunc, &BlocGame_Go);
    for (int i = 0; i < BLOC_LINES; ++i) {
        EXPECT_EQ(wholeGameBlocs.lines[i].moving, i == 6);
    }
}

TEST_F(BlocScreen, FreeReleasesEverythingAndMayRunTwice) {
    BlocGame_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    BlocGame_Free();
}

// A click is the release of the button over a block, its edges included; holding the button
// picks nothing.
TEST_F(BlocScreen, AClickActsOnReleaseOverTheBlockEdgesIncluded) {
    const int bx = 14 + 89 * 2;
    const int by = 100;
    const struct {
        int x, y;
        bool picks;
    } cases[] = {
        {bx, by, true},
        {bx + 82, by + 83, true},
        {bx + 82, by, true},
        {bx, by + 83, true},
        {bx + 41, by + 40, true},
        {bx - 1, by + 40, false},
        {bx + 83, by + 40, false},
        {bx + 41, by - 1, false},
        {bx + 41, by + 84, false},
    };
    for (const auto& c : cases) {
        PlaceLion(6, by, 2);
        SetInput(c.x, c.y, true);
        for (int k = 0; k < 5; ++k) {
            Frame();
            ASSERT_FALSE(At(6, 2).selected) << "picked while held at " << c.x << ", " << c.y;
        }
        SetInput(c.x, c.y, false);
        Frame();
        EXPECT_EQ(At(6, 2).selected, c.picks) << c.x << ", " << c.y;
        Frame();
        EXPECT_EQ(At(6, 2).selected, c.picks) << "a second frame up is no click";
    }
}

// Clicks on a fading block, on a row that does not move or on an empty cell do nothing.
TEST_F(BlocScreen, ClicksOnFadingBlocksStillRowsOrEmptyCellsDoNothing) {
    const int bx = 14 + 89 * 4;
    const int by = 150;
    const struct {
        const char* name;
        float fade;
        bool moving;
        int16_t kind;
    } cases[] = {{"fading", 0.5f, true, 0},
                 {"still row", 1, false, 0},
                 {"empty", 1, true, BLOC_NONE},
                 {"live", 1, true, 0}};
    for (const auto& c : cases) {
        PlaceLion(3, by, 4);
        At(3, 4).fade = c.fade;
        At(3, 4).kind = c.kind;
        wholeGameBlocs.lines[3].moving = c.moving;
        snd_Click[0]->Stop();
        snd_Click[1]->Stop();
        Click(bx + 40, by + 40);
        const bool live = std::string(c.name) == "live";
        EXPECT_EQ(At(3, 4).selected, live) << c.name;
        EXPECT_EQ(snd_Click[0]->IsPlaying() || snd_Click[1]->IsPlaying(), live) << c.name;
    }
}

// Escape releases everything and goes to the menu; a new visit keeps the level and the run and
// builds a fresh field.
TEST_F(BlocScreen, EscapeGoesToTheMenuAndANewVisitKeepsTheLevelAndTheRun) {
    curLevel = 5;
    blocPairRun = 1;
    PlaceLion(2, 200, 0);
    const int entries = screen::MenuEntries();
    SetInput(0, 0, false, {24});
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1);
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    SetInput(0, 0, false);
    ASSERT_TRUE(BlocGame_Init());
    EXPECT_EQ(curLevel, 5);
    EXPECT_EQ(blocPairRun, 1);
    for (int i = 0; i < BLOC_LINES; ++i) {
        EXPECT_EQ(wholeGameBlocs.lines[i].y, -98);
        EXPECT_EQ(wholeGameBlocs.lines[i].moving, i == 6);
    }
}

// F4 goes back to the first level with a fresh field; the pair run is kept.
TEST_F(BlocScreen, F4StartsAgainAtTheFirstLevel) {
    curLevel = 9;
    blocPairRun = 2;
    PlaceLion(2, 200, 0);
    SetInput(0, 0, false, {13});
    Frame();
    EXPECT_EQ(curLevel, 0);
    EXPECT_EQ(blocPairRun, 2);
    EXPECT_EQ(wholeGameBlocs.pauseLeft, 0);
    EXPECT_FALSE(wholeGameBlocs.lines[2].moving);
    EXPECT_EQ(wholeGameBlocs.lines[2].y, -98);
    EXPECT_EQ(gameIdleFunc, &BlocGame_Go);
}

// Two picks of the same animal in two frames make a pair in the frame after the second.
TEST_F(BlocScreen, APairPickedByClicksFadesWithTheChime) {
    PlaceLion(6, 100, 1);
    PlaceLion(5, 250, 5);
    Click(14 + 89 * 1 + 40, 140);
    Click(14 + 89 * 5 + 40, 290);
    EXPECT_TRUE(At(6, 1).selected && At(5, 5).selected) << "both picked, not yet paired";
    EXPECT_FALSE(snd_gagne->IsPlaying());
    Frame();
    EXPECT_FALSE(At(6, 1).selected);
    EXPECT_FALSE(At(5, 5).selected);
    EXPECT_LT(At(6, 1).fade, 0.9f);
    EXPECT_TRUE(snd_gagne->IsPlaying());
    EXPECT_EQ(blocPairRun, 1);
}

// The background climbs a quarter pixel a frame and the side pieces half a pixel, each back to 0
// when a whole tile (512) or two pieces (272) have passed.
TEST_F(BlocScreen, TheBackgroundAndTheSidePiecesClimbAndRepeat) {
    blocgame::blocFondScroll = 0;
    blocgame::blocPuzzleScroll = 0;
    SetInput(0, 0, false);
    for (int frame = 1; frame <= 2048; ++frame) {
        Frame();
        ASSERT_FLOAT_EQ(blocgame::blocFondScroll, frame % 2048 == 0 ? 0 : -0.25f * (frame % 2048))
            << frame;
        ASSERT_FLOAT_EQ(blocgame::blocPuzzleScroll, -0.5f * (frame % 544)) << frame;
    }
}

// Each effect is its own file loaded at volume 100 and played at 70: it mixes to exactly what a
// sound made that way mixes to, and not to the same file played at 100.
TEST_F(BlocScreen, EachEffectIsItsFilePlayedAtSeventy) {
    const struct {
        Sound** sound;
        const char* file;
    } effects[] = {{&snd_Click[0], "data\\audio\\click1.ogg"},
                   {&snd_Click[1], "data\\audio\\click2.ogg"},
                   {&snd_gagne, "data\\audio\\gagnebloc.ogg"}};
    for (const auto& e : effects) {
        (*e.sound)->Play();
        const std::vector<int16_t> played = screen::MixOut(2 * kVoiceFramesPerTurn);
        (*e.sound)->Stop();
        ASSERT_GT(screen::Peak(played), 100) << e.file;
        for (const int volume : {70, 100}) {
            Sound reference;
            ASSERT_TRUE(reference.LoadSample(GetResourcePath(e.file), 100, false, 1));
            reference.SetVolume(volume);
            reference.Play();
            EXPECT_EQ(played == screen::MixOut(2 * kVoiceFramesPerTurn), volume == 70)
                << e.file << " against volume " << volume;
        }
    }
}

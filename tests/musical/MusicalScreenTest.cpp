// Musical's screen run in-process frame by frame, with the real pictures and sounds, a GL context
// and input set by hand: loading and release, Escape and F4, the spinning animals and
// the answer line on screen.
#include "games/Musical.h"
#include "games/MusicalState.h"

#include "MusicalFreshState.h"
#include "games/PuzzlePieces.h"
#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/Clock.h"
#include "platform/system/Paths.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"
#include "support/SoundOrigins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using screen::SetInput;

std::vector<const void*> Resources() {
    std::vector<const void*> all = {surf_musicalFond, surf_animusic, surf_puzzles, surf_musicfleche,
                                    surf_musiclogo,   surf_flower,   snd_bon,      snd_mauvais,
                                    snd_Whizz,        snd_Music};
    for (const AniNote& animal : aniNote) {
        all.push_back(animal.sound);
    }
    return all;
}

void Frame() { screen::RunFrame(Musical_Go); }

class MusicalScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        SetInput(600, 20, false);
        ResetToFreshState();
        Musical_Init();
    }
    void TearDown() override {
        Musical_Free();
        screen::ClearInput();
        SetResourceBase(PIKORO_BUILD_DIR);
    }
};

} // namespace

// Free before any Init and twice does nothing; Init loads the six pictures and eight effects,
// fills the music slot though music is off, empties the dictation and installs the frame.
TEST(MusicalScreenFirst, FreeBeforeAnyInitDoesNothingAndInitLoadsEverything) {
    Musical_Free();
    Musical_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    ASSERT_FALSE(bMUSIC);
    dicteeState = kDicteeAnswering;
    SetInput(600, 20, false);
    Musical_Init();
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s : {surf_musicalFond, surf_animusic, surf_puzzles, surf_musicfleche,
                             surf_musiclogo, surf_flower}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_TRUE(surf_musicalFond->repeat);
    EXPECT_FALSE(snd_Music->IsPlaying());
    EXPECT_EQ(gameIdleFunc, &Musical_Go);
    EXPECT_EQ(dicteeState, kDicteeNewNote);
    EXPECT_EQ(dictee[0], kNoNote);
    // The first frame adds the first note and the next one plays it.
    const uint32_t tick = GetTicks();
    Frame();
    pikoro::srand(tick);
    EXPECT_EQ(dictee[0], pikoro::rand() % 5);
    EXPECT_EQ(dictee[1], kNoNote);
    Frame();
    EXPECT_TRUE(aniNote[dictee[0]].sound->IsPlaying());
    Musical_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    Musical_Free();
    screen::ClearInput();
}

// Escape stops the spin, puts the line back and leaves for the menu with everything released.
TEST_F(MusicalScreen, EscapeResetsTheSpinAndTheLineAndLeaves) {
    musical::spinAngle = 300;
    musical::spinSpeed = 3;
    musical::animalsAlpha = 0.5f;
    musical::scrollSpeed = 2;
    curPuzzleScroll = 30;
    SetInput(600, 20, false, {24});
    const int entries = screen::MenuEntries();
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1);
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_EQ(musical::spinAngle, 0);
    EXPECT_EQ(musical::spinSpeed, 0);
    EXPECT_EQ(musical::animalsAlpha, 1);
    EXPECT_EQ(musical::scrollSpeed, 0);
    EXPECT_EQ(curPuzzleScroll, 0);
}

// A held F4 empties the dictation every frame and draws nothing; the line keeps its offset.
TEST_F(MusicalScreen, AHeldF4EmptiesTheDictationAndKeepsTheLine) {
    dictee[0] = 1;
    dictee[1] = 2;
    dicteeState = kDicteeWrong;
    curnoteFromUser = 1;
    musical::spinAngle = 300;
    musical::spinSpeed = 3;
    musical::animalsAlpha = 0.5f;
    musical::scrollSpeed = 2;
    curPuzzleScroll = 30;
    SetInput(600, 20, false, {13});
    for (int k = 0; k < 3; ++k) {
        screen::ClearFrame();
        Frame();
        EXPECT_EQ(dictee[0], kNoNote);
        EXPECT_EQ(dicteeState, kDicteeNewNote);
        EXPECT_EQ(curnoteFromUser, 0);
        const std::vector<uint8_t> frame = screen::ReadFrame();
        int lit = 0;
        for (size_t i = 0; i < frame.size(); i += 4) {
            lit += frame[i] || frame[i + 1] || frame[i + 2];
        }
        EXPECT_EQ(lit, 0) << "drawn while F4 is held";
    }
    EXPECT_EQ(musical::spinAngle, 0);
    EXPECT_EQ(musical::spinSpeed, 0);
    EXPECT_EQ(musical::animalsAlpha, 1);
    EXPECT_EQ(musical::scrollSpeed, 2);
    EXPECT_EQ(curPuzzleScroll, 30);
}

// The current piece of the answer line is centred on x = 320 + 2s: its pixels are symmetric
// about that column, and a whole scroll unit moves it 2 pixels.
TEST_F(MusicalScreen, TheCurrentPieceIsCentredOnTheScrolledMiddle) {
    curnoteFromUser = 0;
    for (const short s : {0, 10}) {
        screen::ClearFrame();
        Musical_AffichePuzzleLine(s);
        const std::vector<uint8_t> frame = screen::ReadFrame();
        const PuzzlePiece& piece = puzzlePieces[0];
        const int width = piece.x2 - piece.x1;
        const int left = 320 - width / 2 + 2 * s;
        // The first column of the piece's body is drawn, the column before it is not, at the row
        // of the piece's middle, left of the flower.
        const int y = 350 + (piece.y2 - piece.y1) / 2;
        int first = -1;
        for (int x = left - 20; x < left + 40 && first < 0; ++x) {
            if (screen::RgbAt(frame, x, y) != 0) {
                first = x;
            }
        }
        EXPECT_GE(first, left) << "scroll " << s;
        EXPECT_LT(first, left + 25) << "scroll " << s;
        if (s == 10) {
            screen::ClearFrame();
            Musical_AffichePuzzleLine(0);
            const std::vector<uint8_t> unscrolled = screen::ReadFrame();
            int moved = 0, same = 0;
            for (int x = 100; x < 500; ++x) {
                const uint32_t now = screen::RgbAt(frame, x + 20, y);
                moved += now == screen::RgbAt(unscrolled, x, y);
                same += now != 0;
            }
            EXPECT_GT(moved, 390) << "the line moved by 20 pixels";
            EXPECT_GT(same, 0);
        }
    }
}

// After a wrong answer the animals spin in alternate directions, after a right one all alike:
// the frames differ between the two only over the animals 0, 2 and 4.
TEST_F(MusicalScreen, AfterAWrongAnswerTheAnimalsSpinInAlternateDirections) {
    const auto draw = [](int8_t state) {
        dicteeState = state;
        musical::spinAngle = 90;
        musical::spinSpeed = 1;
        musical::fondAngle = 0;
        curnoteFromUser = 0;
        for (AniNote& animal : aniNote) {
            animal.scale = 1;
            animal.scaleSpeed = 0;
        }
        dictee[0] = 1;
        screen::ClearFrame();
        Frame();
        return screen::ReadFrame();
    };
    const std::vector<uint8_t> wrong = draw(kDicteeWrong);
    const std::vector<uint8_t> right = draw(kDicteeSuccess);
    int changed[5] = {};
    for (int y = 160; y < 280; ++y) {
        for (int n = 0; n < 5; ++n) {
            for (int x = 126 * n + 30; x < 126 * n + 100; ++x) {
                changed[n] += screen::RgbAt(wrong, x, y) != screen::RgbAt(right, x, y);
            }
        }
    }
    for (int n = 0; n < 5; ++n) {
        if (n % 2 == 0) {
            EXPECT_GT(changed[n], 500) << "animal " << n << " turns the other way";
        } else {
            EXPECT_EQ(changed[n], 0) << "animal " << n;
        }
    }
}

// The music is its track streamed at volume 60 when music is on, each effect its own file at its
// volume: each mixes to exactly what a sound loaded that way mixes to.
TEST_F(MusicalScreen, EachSoundIsItsFileAtItsVolume) {
    Musical_Free();
    const bool music = bMUSIC;
    bMUSIC = true;
    Musical_Init();
    bMUSIC = music;
    const std::vector<int16_t> played = screen::MixOut(4 * kVoiceFramesPerTurn);
    ASSERT_GT(screen::Peak(played), 100);
    Release(snd_Music);
    screen::ExpectStreamedAt(played, "data\\audio\\ingame01.ogg", 60);
    screen::ExpectEachEffectIsItsFileAtItsVolume({{aniNote[0].sound, "data\\audio\\dog.ogg", 70},
                                                  {aniNote[1].sound, "data\\audio\\pig.ogg", 70},
                                                  {aniNote[2].sound, "data\\audio\\frog.ogg", 70},
                                                  {aniNote[3].sound, "data\\audio\\cow.ogg", 70},
                                                  {aniNote[4].sound, "data\\audio\\sheep.ogg", 70},
                                                  {snd_bon, "data\\audio\\click1.ogg", 100},
                                                  {snd_mauvais, "data\\audio\\mauvais.ogg", 70},
                                                  {snd_Whizz, "data\\audio\\bon.ogg", 70}});
}

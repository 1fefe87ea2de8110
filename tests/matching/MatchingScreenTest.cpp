// Matching's screen run in-process frame by frame, with the real pictures and sounds, a GL
// context and input set by hand: loading and release, a puzzle dragged into place, the fades,
// the flight home, F4 and Escape.
#include "games/Matching.h"
#include "games/MatchingState.h"

#include "games/Screen.h"
#include "graphics/Surface.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using matching::draggedShape;
using matching::matchAlpha;
using screen::SetInput;

std::vector<const void*> Resources() {
    return {surf_logoMatching,  surf_fondMatching, surf_animalsMatching,
            surf_shapeMatching, snd_ClickDepose,   snd_wonMatching,
            snd_Music};
}

// The first free silhouette of animal i's animal.
int PlaceFor(int i) {
    for (int k = 0; k < 5; ++k) {
        if (!destshapes[k].done && destshapes[k].animal == shapes[i].animal) {
            return k;
        }
    }
    return -1;
}

class MatchingScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        draggedShape = -1;
        matchAlpha = 0;
        SetInput(0, 0, false);
        ASSERT_TRUE(Matching_Init());
    }
    void TearDown() override {
        Matching_Free();
        screen::ClearInput();
    }
    static void Frame() { screen::RunFrame(Matching_Go); }
    // Presses on animal i, carries it to (x, y) in three frames and lets go there.
    static void Carry(int i, int x, int y) {
        SetInput(static_cast<int>(shapes[i].x) + 64, static_cast<int>(shapes[i].y) + 64, true);
        Frame();
        ASSERT_EQ(draggedShape, i);
        SetInput(x, y, true);
        Frame();
        Frame();
        SetInput(x, y, false);
        Frame();
    }
    // Carries animal i onto its silhouette, the grip point 5 pixels off.
    static void Place(int i) {
        const int k = PlaceFor(i);
        ASSERT_GE(k, 0);
        Carry(i, static_cast<int>(destshapes[k].x) + 75 + 5,
              static_cast<int>(destshapes[k].y) + 90 - 5);
        ASSERT_TRUE(shapes[i].done);
        ASSERT_TRUE(destshapes[k].done);
    }
};

} // namespace

// Init loads the four pictures, puts a silent sound in the music slot while the music is off,
// seeds the deal from the millisecond clock and installs the frame function.
TEST_F(MatchingScreen, InitLoadsEverythingAndDeals) {
    ASSERT_FALSE(bMUSIC);
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s :
         {surf_logoMatching, surf_fondMatching, surf_animalsMatching, surf_shapeMatching}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_TRUE(surf_fondMatching->repeat);
    EXPECT_FALSE(snd_Music->IsPlaying());
    EXPECT_EQ(gameIdleFunc, &Matching_Go);
    // The same deal again from the same seed.
    std::vector<float> dealt;
    for (int i = 0; i < 5; ++i) {
        dealt.push_back(destshapes[i].animal);
        dealt.push_back(shapes[i].animal);
    }
    pikoro::srand(GetMilliseconds());
    Matching_InitCards();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(destshapes[i].animal, dealt[2 * i]);
        EXPECT_EQ(shapes[i].animal, dealt[2 * i + 1]);
    }
}

// With the music on, the slot's music starts with the game and stops with its Free.
TEST_F(MatchingScreen, WithTheMusicOnItPlaysInTheSlot) {
    Matching_Free();
    bMUSIC = true;
    const bool started = Matching_Init();
    bMUSIC = false;
    ASSERT_TRUE(started);
    ASSERT_NE(snd_Music, nullptr);
    EXPECT_TRUE(snd_Music->IsPlaying());
}

TEST_F(MatchingScreen, FreeReleasesEverythingAndMayRunTwice) {
    Matching_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    Matching_Free();
}

TEST_F(MatchingScreen, EscapeGoesBackToTheMenu) {
    SetInput(64, 400, true, {24});
    const int entries = screen::MenuEntries();
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1);
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_EQ(draggedShape, -1) << "no press is taken in the frame that leaves";
}

// The first puzzle fades in from nothing over 20 frames; leaving and coming back keeps the
// opacity reached.
TEST_F(MatchingScreen, APuzzleFadesInAndKeepsItsOpacityAcrossVisits) {
    for (int frame = 1; frame <= 8; ++frame) {
        Frame();
        EXPECT_NEAR(matchAlpha, 0.05f * frame, 1e-5);
    }
    Matching_Free();
    ASSERT_TRUE(Matching_Init());
    EXPECT_NEAR(matchAlpha, 0.4f, 1e-5);
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
    }
    EXPECT_EQ(matchAlpha, 1);
}

// In the frame of a press with two or more animals left, the animal picked up jumps to the
// pointer at once, keeping its grip point.
TEST_F(MatchingScreen, AnAnimalPickedUpJumpsToThePointer) {
    SetInput(128 * 3 + 100, 460, true);
    Frame();
    EXPECT_EQ(draggedShape, 3);
    EXPECT_EQ(shapes[3].x, 128 * 3 + 25);
    EXPECT_EQ(shapes[3].y, 370);
}

// Let go away from its silhouette, an animal flies home in a straight line over 12 frames.
TEST_F(MatchingScreen, ADroppedAnimalFliesHomeInTwelveFrames) {
    for (int i = 0; i < 5; ++i) {
        destshapes[i].animal = shapes[i].animal = static_cast<float>(i);
    }
    Carry(1, 500, 150);
    ASSERT_EQ(draggedShape, -1);
    EXPECT_FALSE(shapes[1].done);
    EXPECT_EQ(shapes[1].dropX, 425);
    EXPECT_EQ(shapes[1].dropY, 60);
    EXPECT_TRUE(snd_ClickDepose->IsPlaying());
    // The release frame drew the first point of the flight already.
    int frames = 1;
    float previousX = shapes[1].x;
    EXPECT_FLOAT_EQ(previousX, 425);
    while (shapes[1].returnT > 0 && frames < 50) {
        Frame();
        ++frames;
        EXPECT_LT(shapes[1].x, previousX);
        const float t = (shapes[1].x - 128) / (425 - 128);
        EXPECT_NEAR(shapes[1].y, 350 + t * (60 - 350), 0.01);
        previousX = shapes[1].x;
    }
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(shapes[1].x, 128);
    EXPECT_EQ(shapes[1].y, 350);
}

// The whole puzzle dragged into place: the fifth animal plays the win sound and the puzzle
// fades out from full opacity over 41 frames, then a new puzzle is dealt and fades in over 20.
TEST_F(MatchingScreen, AWholePuzzleDraggedIntoPlace) {
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    for (int i = 0; i < 4; ++i) {
        Place(i);
        EXPECT_LT(matching::_wonGame, 5);
    }
    EXPECT_EQ(matching::_wonGame, 4);
    snd_wonMatching->Stop();
    Place(4);
    EXPECT_EQ(matching::_wonGame, 5);
    EXPECT_TRUE(snd_wonMatching->IsPlaying());
    EXPECT_EQ(matchAlpha, 1);
    SetInput(300, 400, true); // presses in the won state do nothing
    int frames = 0;
    while (matching::_wonGame >= 5 && frames < 100) {
        Frame();
        ++frames;
        EXPECT_EQ(draggedShape, -1);
    }
    EXPECT_EQ(frames, 41);
    EXPECT_EQ(matchAlpha, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(shapes[i].done);
        EXPECT_FALSE(destshapes[i].done);
    }
    SetInput(0, 0, false);
    for (int frame = 1; frame <= 20; ++frame) {
        Frame();
        EXPECT_NEAR(matchAlpha, 0.05f * frame, 1e-5) << frame;
    }
    EXPECT_EQ(matchAlpha, 1);
}

// F4 deals a new puzzle at once, without a fade and without letting go of a held animal.
TEST_F(MatchingScreen, F4DealsANewPuzzleKeepingTheOpacityAndTheHeldAnimal) {
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
    }
    SetInput(64, 400, true);
    Frame();
    ASSERT_EQ(draggedShape, 0);
    const float alpha = matchAlpha;
    SetInput(64, 400, true, {13});
    Frame();
    EXPECT_EQ(matchAlpha, alpha);
    EXPECT_EQ(draggedShape, 0);
    EXPECT_EQ(shapes[0].x, 0) << "dealt anew";
}

// An animal held when Escape is pressed stays held across the visit to the menu; the first frame
// of the next visit, the button up, lets it go with its click and it flies home.
TEST_F(MatchingScreen, AnAnimalHeldWhenLeavingIsLetGoOnTheNextVisit) {
    SetInput(64, 400, true);
    Frame();
    ASSERT_EQ(draggedShape, 0);
    SetInput(64, 400, true, {24});
    Frame();
    ASSERT_EQ(gameIdleFunc, nullptr);
    EXPECT_EQ(draggedShape, 0);
    SetInput(300, 200, false);
    ASSERT_TRUE(Matching_Init());
    Frame();
    EXPECT_EQ(draggedShape, -1);
    EXPECT_TRUE(snd_ClickDepose->IsPlaying());
    EXPECT_EQ(shapes[0].dropX, 225);
    EXPECT_GT(shapes[0].returnT, 0);
}

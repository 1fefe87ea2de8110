// Memory's screen run in-process frame by frame, with the real pictures and sounds, a GL context
// and input set by hand: loading and release, clicks on the cards, the pause and the
// final effect, Escape and F4, and the pulse of the card under the mouse.
#include "MemoryBoard.h"

#include "games/Memory.h"
#include "games/MemoryState.h"

#include "games/PuzzlePieces.h"
#include "games/Screen.h"
#include "games/ScreenKit.h"
#include "graphics/Surface.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/Clock.h"
#include "platform/system/Paths.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"
#include "support/SoundOrigins.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using memory_test::BackX;
using memory_test::BackY;
using screen::SetInput;

std::vector<const void*> Resources() {
    return {surf_fondMemory, surf_cartes,   surf_logoMemory, surf_blocsMemory, surf_misterflower,
            snd_mClick[0],   snd_mClick[1], snd_mgagne[0],   snd_mgagne[1],    snd_Music};
}

// The board as one letter per card: 'd' face down, 'u' face up, 'm' matched.
std::string States() {
    std::string states;
    for (const MemoryCard& c : card) {
        states += c.state == kCardFaceDown ? 'd' : c.state == kCardFaceUp ? 'u' : 'm';
    }
    return states;
}

void Frame() { screen::RunFrame(Memory_Go); }

void StopSounds() {
    for (Sound* sound : {snd_mClick[0], snd_mClick[1], snd_mgagne[0], snd_mgagne[1]}) {
        sound->Stop();
    }
}

class MemoryScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        gMemoryStatus = kMemoryPlay;
        memory::pairPause = 0;
        memory::winProgress = 0;
        memory::wasButtonDown = false;
        SetInput(0, 0, false);
        ASSERT_EQ(Memory_Init(), 1);
    }
    void TearDown() override {
        Memory_Free();
        screen::ClearInput();
        SetResourceBase(PIKORO_BUILD_DIR);
    }
};

// One frame with the pointer at (x, y), the background and the pulse at their start; the frame
// as drawn.
std::vector<uint8_t> DrawAt(int x, int y, bool button) {
    memory::pulsePhase = 0;
    memory::fondAngle = 0;
    SetInput(x, y, button);
    screen::ClearFrame();
    Frame();
    return screen::ReadFrame();
}

// The top-left corner of card i's 80 x 80 face on the screen.
MemoryPoint FaceCorner(int i) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[i]];
    const MemoryPoint anchor = Memory_CardAnchor(i);
    return {static_cast<int16_t>(anchor.x + (piece.x2 - piece.x1 - 80) / 2),
            static_cast<int16_t>(anchor.y + (piece.y2 - piece.y1 - 80) / 2 + piece.dy)};
}

} // namespace

// Init loads the five pictures and four effects, fills the music slot though music is off, deals
// a board from the tick count and installs the frame function.
TEST_F(MemoryScreen, InitLoadsEverythingAndDeals) {
    Memory_Free();
    ASSERT_FALSE(bMUSIC);
    const uint32_t tick = GetTicks();
    ASSERT_EQ(Memory_Init(), 1);
    for (const void* resource : Resources()) {
        EXPECT_NE(resource, nullptr);
    }
    for (const Surface* s :
         {surf_fondMemory, surf_cartes, surf_logoMemory, surf_blocsMemory, surf_misterflower}) {
        EXPECT_GT(s->width, 0) << "picture missing: build the data first";
    }
    EXPECT_TRUE(surf_fondMemory->repeat);
    EXPECT_FALSE(snd_Music->IsPlaying()) << "no music with the switch off";
    EXPECT_EQ(gameIdleFunc, &Memory_Go);
    const auto deal = memory_test::DealFor(tick);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(card[i].value, deal[i]);
    }
    EXPECT_EQ(States(), std::string(16, 'd'));
}

TEST_F(MemoryScreen, FreeReleasesEverythingAndMayRunTwice) {
    Memory_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    Memory_Free();
}

// Free before any Init releases nothing and leaves nothing to release.
TEST(MemoryScreenFirst, FreeBeforeAnyInitDoesNothing) {
    Memory_Free();
    Memory_Free();
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
}

// With a back large enough that the backs of cards 0 and 1 overlap, a press on both is taken by
// card 0, the first in order: face down it turns, face up it uses the press up and nothing turns.
TEST_F(MemoryScreen, APressUsedUpByAFaceUpCardTurnsNoOther) {
    delete surf_misterflower;
    surf_misterflower = NewPicture("data\\gfx\\memory\\cartes.tga");
    ASSERT_EQ(surf_misterflower->width, 240);
    for (const bool firstFaceUp : {false, true}) {
        Memory_InitCards();
        if (firstFaceUp) {
            Memory_ShowCard(0);
        }
        SetInput(100, 100, false);
        Frame();
        SetInput(100, 100, true);
        Frame();
        EXPECT_EQ(card[0].state, kCardFaceUp);
        EXPECT_EQ(card[1].state, kCardFaceDown) << (firstFaceUp ? "face up" : "face down");
    }
}

// A held button turns one card only; the next card needs a new press, in any status.
TEST_F(MemoryScreen, AHeldButtonTurnsOneCard) {
    StopSounds();
    SetInput(BackX(5), BackY(5), true);
    Frame();
    EXPECT_EQ(States(), "dddddudddddddddd");
    EXPECT_TRUE(snd_mClick[0]->IsPlaying() || snd_mClick[1]->IsPlaying());
    for (int i : {6, 9, 0}) {
        SetInput(BackX(i), BackY(i), true);
        Frame();
        Frame();
    }
    EXPECT_EQ(States(), "dddddudddddddddd");
    gMemoryStatus = kMemoryPairPause;
    SetInput(BackX(0), BackY(0), false);
    Frame();
    SetInput(BackX(0), BackY(0), true);
    Frame();
    EXPECT_EQ(card[0].state, kCardFaceUp) << "a fresh press during the pause";
}

// A press on a face-up card turns nothing and plays nothing.
TEST_F(MemoryScreen, APressOnAFaceUpCardDoesNothing) {
    Memory_ShowCard(3);
    StopSounds();
    SetInput(BackX(3), BackY(3), true);
    Frame();
    EXPECT_EQ(States(), "dddudddddddddddd");
    EXPECT_FALSE(snd_mClick[0]->IsPlaying() || snd_mClick[1]->IsPlaying());
}

// Only points strictly inside a back's rectangle turn it: the corners of card 0's back, just in
// and just out.
TEST_F(MemoryScreen, OnlyPointsStrictlyInsideABackTurnIt) {
    const PuzzlePiece& piece = puzzlePieces[cardFrame[0]];
    const float w = surf_misterflower->width, h = surf_misterflower->height;
    const int bx = static_cast<int>(20 + (piece.x2 - piece.x1 - w) * 0.5f);
    const int by = static_cast<int>(40 + (piece.y2 - piece.y1 - h) * 0.5f) + piece.dy;
    const struct {
        int x, y;
        bool turns;
    } cases[] = {{bx + 1, by + 1, true},
                 {bx + static_cast<int>(w) - 1, by + static_cast<int>(h) - 1, true},
                 {bx, by + 10, false},
                 {bx + 10, by, false},
                 {bx + static_cast<int>(w), by + 10, false},
                 {bx + 10, by + static_cast<int>(h), false}};
    for (const auto& c : cases) {
        card[0].state = kCardFaceDown;
        SetInput(c.x, c.y, false);
        Frame();
        SetInput(c.x, c.y, true);
        Frame();
        EXPECT_EQ(card[0].state == kCardFaceUp, c.turns) << c.x << ", " << c.y;
    }
}

// The last pair found: the pause of 100 frames passes, its cards have faded meanwhile, and the
// next frame starts the final effect, whose first frame plays the pair sound once.
TEST_F(MemoryScreen, TheFinalEffectStartsOnlyAfterThePauseAndTheFading) {
    for (MemoryCard& c : card) {
        c.state = kCardMatched;
        c.alpha = -1;
    }
    const short a = 2, b = 11;
    card[a] = {4, kCardFaceUp, 1};
    card[b] = {4, kCardFaceUp, 1};
    StopSounds();
    Frame();
    ASSERT_EQ(gMemoryStatus, kMemoryPairPause);
    int frames = 1;
    while (gMemoryStatus != kMemoryFinalEffect && frames < 300) {
        StopSounds();
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 102) << "100 frames of pause, then the comparing frame";
    EXPECT_LE(card[a].alpha, 0);
    EXPECT_FALSE(snd_mgagne[0]->IsPlaying());
    Frame();
    EXPECT_TRUE(snd_mgagne[0]->IsPlaying());
    EXPECT_GT(memory::winProgress, 0);
}

// Escape releases everything and hands over to the menu; the status outlasts the visit.
TEST_F(MemoryScreen, EscapeGoesBackToTheMenuAndTheStatusOutlastsTheVisit) {
    gMemoryStatus = kMemoryPairPause;
    memory::pairPause = 40;
    SetInput(BackX(0), BackY(0), true, {24});
    const int entries = screen::MenuEntries();
    Frame();
    EXPECT_EQ(screen::MenuEntries(), entries + 1);
    for (const void* resource : Resources()) {
        EXPECT_EQ(resource, nullptr);
    }
    EXPECT_EQ(card[0].state, kCardFaceDown) << "no click in the frame that leaves";
    SetInput(0, 0, false);
    ASSERT_EQ(Memory_Init(), 1);
    EXPECT_EQ(gMemoryStatus, kMemoryPairPause);
    EXPECT_EQ(memory::pairPause, 40);
}

// A held F4 deals anew every frame from that frame's tick count and draws nothing; the final
// effect runs on and deals once more at its end.
TEST_F(MemoryScreen, AHeldF4DealsEveryFrameAndDrawsNothing) {
    gMemoryStatus = kMemoryFinalEffect;
    memory::winProgress = 0.5f;
    Memory_ShowCard(4);
    SetInput(BackX(1), BackY(1), true, {13});
    for (int k = 0; k < 3; ++k) {
        screen::ClearFrame();
        const uint32_t tick = GetTicks();
        Frame();
        const auto deal = memory_test::DealFor(tick);
        for (int i = 0; i < 16; ++i) {
            ASSERT_EQ(card[i].value, deal[i]);
        }
        EXPECT_EQ(States(), std::string(16, 'd'));
        const std::vector<uint8_t> frame = screen::ReadFrame();
        int lit = 0;
        for (size_t i = 0; i < frame.size(); i += 4) {
            lit += frame[i] || frame[i + 1] || frame[i + 2];
        }
        EXPECT_EQ(lit, 0) << "drawn while F4 is held";
    }
    EXPECT_EQ(gMemoryStatus, kMemoryFinalEffect);
    EXPECT_EQ(memory::winProgress, 0.5f);
    SetInput(0, 0, false);
    int frames = 0;
    while (gMemoryStatus == kMemoryFinalEffect && frames < 200) {
        Frame();
        ++frames;
    }
    const auto deal = memory_test::DealFor(GetTicks() - 1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(card[i].value, deal[i]) << "dealt again at the end of the effect";
    }
}

// A click that hides a wrong pair shows it from the clicked card on: in that frame a card of the
// pair before the clicked one is still drawn face up, one after it already face down; the next
// frame shows both face down.
TEST_F(MemoryScreen, AClickThatHidesAWrongPairShowsTheCardsBeforeItAsTheyWere) {
    short late = 15;
    while (card[late].value == card[0].value) {
        --late;
    }
    Memory_ShowCard(0);
    Memory_ShowCard(late);
    // The pixels of card i's face that differ between two frames.
    const auto changed = [](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int i) {
        const MemoryPoint face = FaceCorner(i);
        int count = 0;
        for (int y = face.y; y < face.y + 80; ++y) {
            for (int x = face.x; x < face.x + 80; ++x) {
                count += screen::RgbAt(a, x, y) != screen::RgbAt(b, x, y);
            }
        }
        return count;
    };
    const std::vector<uint8_t> pairUp = DrawAt(630, 470, false);
    const std::vector<uint8_t> clicked = DrawAt(BackX(9), BackY(9), true);
    ASSERT_EQ(card[9].state, kCardFaceUp);
    ASSERT_EQ(card[0].state, kCardFaceDown);
    ASSERT_EQ(card[late].state, kCardFaceDown);
    const std::vector<uint8_t> next = DrawAt(BackX(9), BackY(9), true);
    EXPECT_EQ(changed(pairUp, clicked, 0), 0) << "card 0 still face up in the click's frame";
    EXPECT_GT(changed(pairUp, clicked, late), 100) << "card " << late << " already face down";
    EXPECT_GT(changed(clicked, next, 0), 100) << "card 0 face down from the next frame";
    EXPECT_EQ(changed(clicked, next, late), 0);
}

// The face under the mouse pulses about its centre: only the pixels around that face change.
TEST_F(MemoryScreen, TheFaceUnderTheMousePulses) {
    Memory_ShowCard(5);
    const int fx = FaceCorner(5).x;
    const int fy = FaceCorner(5).y;
    const std::vector<uint8_t> hovered = DrawAt(fx + 40, fy + 40, false);
    const std::vector<uint8_t> plain = DrawAt(630, 470, false);
    int inside = 0, outside = 0;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            if (screen::RgbAt(hovered, x, y) == screen::RgbAt(plain, x, y)) {
                continue;
            }
            const bool near = x >= fx - 6 && x < fx + 86 && y >= fy - 6 && y < fy + 86;
            (near ? inside : outside) += 1;
        }
    }
    EXPECT_GT(inside, 100) << "the face grows by about 10 %";
    EXPECT_EQ(outside, 0);
}

// The music is its track streamed at volume 60 when music is on, each effect its own file at its
// volume: each mixes to exactly what a sound loaded that way mixes to.
TEST_F(MemoryScreen, EachSoundIsItsFileAtItsVolume) {
    Memory_Free();
    const bool music = bMUSIC;
    bMUSIC = true;
    ASSERT_EQ(Memory_Init(), 1);
    bMUSIC = music;
    StopSounds();
    const std::vector<int16_t> played = screen::MixOut(4 * kVoiceFramesPerTurn);
    ASSERT_GT(screen::Peak(played), 100);
    Release(snd_Music);
    screen::ExpectStreamedAt(played, "data\\audio\\ingame03.ogg", 60);
    screen::ExpectEachEffectIsItsFileAtItsVolume(
        {{snd_mClick[0], "data\\audio\\click1.ogg", 70},
         {snd_mClick[1], "data\\audio\\click2.ogg", 70},
         {snd_mgagne[0], "data\\audio\\bon.ogg", 70},
         {snd_mgagne[1], "data\\audio\\bonslide.ogg", 70}});
}

// Memory's rules driven directly: the deal, turning cards, comparing a pair, the pause, the final
// effect, and the layout walks of the pieces and the cards.
#include "MemoryBoard.h"

#include "games/Memory.h"
#include "games/MemoryState.h"
#include "games/ScreenKit.h"
#include "games/TurnInput.h"
#include "platform/audio/VoiceLayer.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"
#include "support/TestTone.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MemoryRules : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testtone::StartManualSound("memory"); }
    static void TearDownTestSuite() { VoiceLayer_Close(); }
    void SetUp() override {
        for (Sound** sound : {&snd_mClick[0], &snd_mClick[1], &snd_mgagne[0], &snd_mgagne[1]}) {
            *sound = new Sound();
            ASSERT_TRUE((*sound)->LoadSample(testtone::Path().c_str(), 70, false, 1));
        }
        gMemoryStatus = kMemoryPlay;
        memory::pairPause = 0;
        memory::winProgress = 0;
        memory::wasButtonDown = false;
        Memory_InitCards();
    }
    void TearDown() override {
        for (Sound** sound : {&snd_mClick[0], &snd_mClick[1], &snd_mgagne[0], &snd_mgagne[1]}) {
            Release(*sound);
        }
    }
    // The board as one letter per card: 'd' face down, 'u' face up, 'm' matched.
    static std::string States() {
        std::string states;
        for (const MemoryCard& c : card) {
            states += c.state == kCardFaceDown ? 'd' : c.state == kCardFaceUp ? 'u' : 'm';
        }
        return states;
    }
    // The first card other than `other` holding value v.
    static short CardOf(int32_t v, int other = -1) {
        for (short i = 0; i < kMemoryCardCount; ++i) {
            if (card[i].value == v && i != other) {
                return i;
            }
        }
        return -1;
    }
    static bool AnyClickSounding() {
        return snd_mClick[0]->IsPlaying() || snd_mClick[1]->IsPlaying();
    }
    static bool AnyWinSounding() {
        return snd_mgagne[0]->IsPlaying() || snd_mgagne[1]->IsPlaying();
    }
    static void StopAll() {
        for (Sound* sound : {snd_mClick[0], snd_mClick[1], snd_mgagne[0], snd_mgagne[1]}) {
            sound->Stop();
        }
    }
};

} // namespace

// Every deal holds each value twice, face down and opaque, shuffled from the tick count: the
// values only, 10 passes of 16 exchanges for each position.
TEST_F(MemoryRules, EveryDealHoldsEachValueTwiceShuffledFromTheTickCount) {
    for (uint32_t turn = 0; turn < 40; ++turn) {
        Memory_InitCards();
        int count[8] = {};
        for (const MemoryCard& c : card) {
            ASSERT_GE(c.value, 0);
            ASSERT_LT(c.value, 8);
            ++count[c.value];
            EXPECT_EQ(c.state, kCardFaceDown);
            EXPECT_EQ(c.alpha, 1);
        }
        for (int v = 0; v < 8; ++v) {
            EXPECT_EQ(count[v], 2) << "value " << v << " at turn " << turn;
        }
        const auto expected = memory_test::DealFor(GetTicks());
        for (int i = 0; i < kMemoryCardCount; ++i) {
            EXPECT_EQ(card[i].value, expected[i]) << "card " << i << " at turn " << turn;
        }
        AdvanceTurn();
    }
}

// Dealing leaves the status, the pause and the final effect as they were.
TEST_F(MemoryRules, DealingKeepsTheStatusThePauseAndTheEffect) {
    gMemoryStatus = kMemoryFinalEffect;
    memory::pairPause = 42;
    memory::winProgress = 0.25f;
    Memory_InitCards();
    EXPECT_EQ(gMemoryStatus, kMemoryFinalEffect);
    EXPECT_EQ(memory::pairPause, 42);
    EXPECT_EQ(memory::winProgress, 0.25f);
}

// The child's click from the turn's input: a fresh press on a back not yet matched uses the press
// up, a face-down card turns with a click, a held press or one off every back does nothing, and a
// third card hides a wrong pair first. The back picture is 100 x 100.
TEST_F(MemoryRules, AClickIsTakenFromTheTurnsPointerAndButton) {
    using memory_test::BackX;
    using memory_test::BackY;
    const struct {
        const char* name;
        const char* before; // 'd' face down, 'u' face up, 'm' matched
        int x, y;           // the pointer; (-1, -1) off every back
        bool button, heldBefore;
        short clicked;
        const char* after;
        bool sounds;
    } cases[] = {
        {"a fresh press turns card 5", "dddddddddddddddd", BackX(5), BackY(5), true, false, 5,
         "dddddudddddddddd", true},
        {"a press held from the turn before", "dddddddddddddddd", BackX(5), BackY(5), true, true,
         16, "dddddddddddddddd", false},
        {"the button up", "dddddddddddddddd", BackX(5), BackY(5), false, false, 16,
         "dddddddddddddddd", false},
        {"a press off every back", "dddddddddddddddd", 630, 470, true, false, 16,
         "dddddddddddddddd", false},
        {"a face-up card uses the press up", "dddudddddddddddd", BackX(3), BackY(3), true, false, 3,
         "dddudddddddddddd", false},
        {"a matched card lets it through", "mddddddddddddddd", BackX(0), BackY(0), true, false, 16,
         "mddddddddddddddd", false},
        {"a third card hides a wrong pair", "uudddddddddddddd", BackX(9), BackY(9), true, false, 9,
         "dddddddddudddddd", true},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < kMemoryCardCount; ++i) {
            card[i].state = c.before[i] == 'u'   ? kCardFaceUp
                            : c.before[i] == 'm' ? kCardMatched
                                                 : kCardFaceDown;
        }
        memory::wasButtonDown = c.heldBefore;
        StopAll();
        TurnInput turn;
        turn.pointerX = static_cast<int16_t>(c.x);
        turn.pointerY = static_cast<int16_t>(c.y);
        turn.button = c.button;
        EXPECT_EQ(Memory_TakeClick(turn, 100, 100), c.clicked) << c.name;
        EXPECT_EQ(States(), c.after) << c.name;
        EXPECT_EQ(AnyClickSounding(), c.sounds) << c.name;
        EXPECT_EQ(memory::wasButtonDown, c.button) << c.name;
    }
}

// A wrong pair stays face up however long it is compared; a third card hides both first.
TEST_F(MemoryRules, AWrongPairStaysUpUntilAThirdCardHidesIt) {
    const short a = 0;
    const short b = CardOf(card[0].value == card[1].value ? card[2].value : card[1].value);
    const short wrong = card[1].value != card[0].value ? 1 : 2;
    Memory_ShowCard(a);
    Memory_ShowCard(wrong);
    for (int frame = 0; frame < 1000; ++frame) {
        Memory_StepStatus();
    }
    std::string states(16, 'd');
    states[a] = states[wrong] = 'u';
    EXPECT_EQ(States(), states);
    EXPECT_EQ(gMemoryStatus, kMemoryPlay);
    EXPECT_FALSE(AnyWinSounding());
    const short third = b == a || b == wrong ? 15 : b;
    Memory_ShowCard(third);
    states = std::string(16, 'd');
    states[third] = 'u';
    EXPECT_EQ(States(), states);
}

// A matching pair is marked, starts the pause and plays one of the two pair sounds.
TEST_F(MemoryRules, AMatchingPairIsMarkedAndStartsThePause) {
    for (unsigned seed = 0; seed < 8; ++seed) {
        if (seed > 0) {
            TearDown();
            SetUp();
        }
        StopAll();
        const short a = CardOf(3);
        const short b = CardOf(3, a);
        Memory_ShowCard(b);
        Memory_ShowCard(a);
        pikoro::srand(seed);
        const bool second = pikoro::rand() % 2 == 1;
        pikoro::srand(seed);
        Memory_DetectPairs();
        EXPECT_EQ(card[a].state, kCardMatched);
        EXPECT_EQ(card[b].state, kCardMatched);
        EXPECT_EQ(gMemoryStatus, kMemoryPairPause);
        EXPECT_EQ(snd_mgagne[1]->IsPlaying(), second) << "seed " << seed;
        EXPECT_EQ(snd_mgagne[0]->IsPlaying(), !second) << "seed " << seed;
    }
}

// Only the first two face-up cards in board order are compared: a pair behind a third card
// stays face up.
TEST_F(MemoryRules, OnlyTheFirstTwoFaceUpCardsAreCompared) {
    card[3].value = 0;
    card[6].value = 5;
    card[9].value = 5;
    for (short i : {3, 6, 9}) {
        card[i].state = kCardFaceUp;
    }
    Memory_DetectPairs();
    EXPECT_EQ(gMemoryStatus, kMemoryPlay);
    EXPECT_EQ(States(), "dddudduddudddddd");
    card[3].value = 5;
    Memory_DetectPairs();
    EXPECT_EQ(gMemoryStatus, kMemoryPairPause);
    EXPECT_EQ(States(), "dddmddmddudddddd");
}

// The pause lasts 100 frames; a pair turned during it is compared only when it is over.
TEST_F(MemoryRules, APairMadeDuringThePauseIsComparedAfterIt) {
    const short a = CardOf(1), b = CardOf(1, a);
    const short c = CardOf(2), d = CardOf(2, c);
    Memory_ShowCard(a);
    Memory_ShowCard(b);
    Memory_StepStatus();
    ASSERT_EQ(gMemoryStatus, kMemoryPairPause);
    Memory_ShowCard(c);
    Memory_ShowCard(d);
    for (int frame = 1; frame < 100; ++frame) {
        Memory_StepStatus();
        ASSERT_EQ(gMemoryStatus, kMemoryPairPause) << "frame " << frame;
        ASSERT_EQ(card[c].state, kCardFaceUp);
    }
    Memory_StepStatus();
    EXPECT_EQ(gMemoryStatus, kMemoryPlay) << "the pause has lasted 100 frames";
    EXPECT_EQ(memory::pairPause, 0);
    EXPECT_EQ(card[c].state, kCardFaceUp) << "the pause's last frame compares nothing";
    Memory_StepStatus();
    EXPECT_EQ(card[c].state, kCardMatched);
    EXPECT_EQ(card[d].state, kCardMatched);
    EXPECT_EQ(gMemoryStatus, kMemoryPairPause);
}

// A third card turned during the pause hides the pair made in it, matching or not.
TEST_F(MemoryRules, AThirdCardDuringThePauseHidesThePairMadeInIt) {
    const short a = CardOf(1), b = CardOf(1, a);
    const short c = CardOf(2), d = CardOf(2, c), e = CardOf(4);
    Memory_ShowCard(a);
    Memory_ShowCard(b);
    Memory_StepStatus();
    Memory_ShowCard(c);
    Memory_ShowCard(d);
    Memory_ShowCard(e);
    for (int frame = 0; frame < 101; ++frame) {
        Memory_StepStatus();
    }
    EXPECT_EQ(card[c].state, kCardFaceDown);
    EXPECT_EQ(card[d].state, kCardFaceDown);
    EXPECT_EQ(card[e].state, kCardFaceUp);
    EXPECT_EQ(card[a].state, kCardMatched) << "a matched pair stays matched";
}

// All 16 cards matched and faded out: the final effect starts, plays the pair sound once and
// lasts 200 frames, then a new board is dealt in play.
TEST_F(MemoryRules, TheFinalEffectPlaysOnceAndDealsAnewAtItsEnd) {
    for (MemoryCard& c : card) {
        c.state = kCardMatched;
        c.alpha = -0.3f;
    }
    card[7].alpha = 0.01f;
    Memory_DetectPairs();
    EXPECT_EQ(gMemoryStatus, kMemoryPlay) << "one card still shows";
    card[7].alpha = 0;
    Memory_DetectPairs();
    ASSERT_EQ(gMemoryStatus, kMemoryFinalEffect);
    for (MemoryCard& c : card) {
        c.alpha = -0.5f;
    }
    StopAll();
    Memory_StepStatus();
    EXPECT_TRUE(snd_mgagne[0]->IsPlaying());
    EXPECT_FALSE(snd_mgagne[1]->IsPlaying());
    int frames = 1;
    while (gMemoryStatus == kMemoryFinalEffect && frames < 400) {
        snd_mgagne[0]->Stop();
        Memory_StepStatus();
        ++frames;
        if (gMemoryStatus == kMemoryFinalEffect) {
            ASSERT_FALSE(snd_mgagne[0]->IsPlaying()) << "played again at frame " << frames;
        }
    }
    float progress = 0;
    int expected = 0;
    while (progress < 1) {
        progress += 0.005f;
        ++expected;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_NEAR(frames, 200, 1);
    EXPECT_EQ(memory::winProgress, 0);
    EXPECT_EQ(States(), std::string(16, 'd'));
    for (const MemoryCard& c : card) {
        EXPECT_EQ(c.alpha, 1);
    }
}

// The pieces and the card anchors of every position.
TEST_F(MemoryRules, ThePiecesAndTheCardsAreLaidOutInPlace) {
    const struct {
        int shape;
        MemoryPoint piece, anchor;
    } table[16] = {
        {2, {20, 40}, {20, 40}},     {1, {137, 21}, {137, 40}},   {0, {214, 40}, {214, 40}},
        {3, {333, 21}, {331, 40}},   {1, {37, 119}, {37, 138}},   {0, {114, 138}, {114, 138}},
        {3, {233, 119}, {231, 138}}, {2, {313, 138}, {311, 138}}, {0, {16, 236}, {20, 236}},
        {1, {135, 217}, {137, 236}}, {2, {216, 236}, {214, 236}}, {3, {333, 217}, {331, 236}},
        {3, {37, 315}, {37, 334}},   {2, {117, 334}, {117, 334}}, {1, {234, 315}, {234, 334}},
        {0, {311, 334}, {311, 334}},
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(cardFrame[i], table[i].shape) << "card " << i;
        const MemoryPoint piece = Memory_PieceAt(i);
        const MemoryPoint anchor = Memory_CardAnchor(i);
        EXPECT_EQ(piece.x, table[i].piece.x) << "card " << i;
        EXPECT_EQ(piece.y, table[i].piece.y) << "card " << i;
        EXPECT_EQ(anchor.x, table[i].anchor.x) << "card " << i;
        EXPECT_EQ(anchor.y, table[i].anchor.y) << "card " << i;
    }
}

// Card numbers outside the board are refused: nothing outside the 16 cards is ever written.
TEST_F(MemoryRules, CardsOffTheBoardAreRefused) {
    Memory_ShowCard(2);
    for (const short n : {-1, 16, 200, -32768}) {
        Memory_ShowCard(n);
        EXPECT_EQ(States(), "dduddddddddddddd") << n;
    }
}

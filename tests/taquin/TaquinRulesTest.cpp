// Taquin's rules over the board, driven directly with the real puzzle picture and slide sound:
// the shuffle, the moves into the hole, the slide and the solved test.
#include "games/Taquin.h"
#include "games/TaquinState.h"

#include "ShuffleByHand.h"
#include "TaquinBoard.h"
#include "games/ScreenKit.h"
#include "graphics/Surface.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/RunMode.h"
#include "sound/Sound.h"
#include "support/ScreenHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TaquinRules : public ::testing::Test {
  protected:
    void SetUp() override {
        surf_taquin = NewPicture("data\\gfx\\taquin\\taq1.tga");
        ASSERT_EQ(surf_taquin->width, 300) << "build the data first";
        ASSERT_EQ(surf_taquin->height, 300);
        snd_clicktaquin = NewEffect("data\\audio\\slide.ogg", 100);
        taquinDifficulty = 0;
        taquinInTransition = false;
    }
    void TearDown() override {
        Release(surf_taquin);
        Release(snd_clicktaquin);
        screen::ClearInput();
    }
};

} // namespace

// A 300 x 300 picture gives 100 x 100 pieces laid out from (270, 90).
TEST_F(TaquinRules, PiecesAreAThirdOfThePicture) {
    EXPECT_EQ(Taquin_PieceWidth(), 100);
    EXPECT_EQ(Taquin_PieceHeight(), 100);
    Taquin_resetGame();
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(JeuTaquin[s].x, 270 + s % 3 * 100) << s;
        EXPECT_EQ(JeuTaquin[s].y, 90 + s / 3 * 100) << s;
        const int piece = JeuTaquin[s].piece;
        EXPECT_EQ(JeuTaquin[s].srcX, piece % 3 * 100) << "the source travels with piece " << piece;
        EXPECT_EQ(JeuTaquin[s].srcY, piece / 3 * 100);
    }
    // A picture not divisible by three: the size is truncated.
    surf_taquin->width = 301;
    surf_taquin->height = 299;
    EXPECT_EQ(Taquin_PieceWidth(), 100);
    EXPECT_EQ(Taquin_PieceHeight(), 99);
}

// The first shuffle of a run makes 3 attempts, the next 7, then 11, silently; one whose slides
// cancel out ends with piece 7 slid into the hole. Over many seeds, against a shuffle by hand.
TEST_F(TaquinRules, EachShuffleMakesFourAttemptsMoreThanTheLast) {
    int cancelledShuffles = 0;
    int movedShuffles = 0;
    for (int start = 0; start < 200; ++start) {
        taquinDifficulty = 0;
        for (int attempts : {3, 7, 11}) {
            const unsigned seed = GetTicks();
            const HandShuffle shuffle = ShuffleByHand(seed, attempts);
            const bool cancelled = shuffle.cancelled;
            const std::string& expected = shuffle.board;
            const int nextDraw = pikoro::rand();
            Taquin_resetGame();
            EXPECT_EQ(taquinDifficulty, attempts + 1);
            ASSERT_EQ(Board(), expected) << "seed " << seed << ", " << attempts << " attempts";
            EXPECT_EQ(pikoro::rand(), nextDraw) << "exactly " << attempts << " draws";
            EXPECT_FALSE(taquinInTransition);
            EXPECT_FALSE(snd_clicktaquin->IsPlaying()) << "the shuffle makes no sound";
            for (const TaquinSlot& slot : JeuTaquin) {
                EXPECT_EQ(slot.dx, 0);
                EXPECT_EQ(slot.dy, 0);
            }
            if (attempts == 3) {
                cancelledShuffles += cancelled;
                movedShuffles += !cancelled;
            }
            if (cancelled) {
                EXPECT_EQ(Board(), "0123456.7");
            }
            AdvanceTurn();
        }
    }
    EXPECT_GT(cancelledShuffles, 0) << "no first shuffle cancelled out: try more seeds";
    EXPECT_GT(movedShuffles, 0);
}

// Only a piece next to the hole moves, into the hole, with the slide sound; the hole, a far
// piece, a slot off the board and any piece while another slides do nothing and play nothing.
TEST_F(TaquinRules, OnlyAPieceNextToTheHoleMoves) {
    const struct {
        const char* before;
        short slot;
        const char* after; // nullptr: nothing happens
    } cases[] = {
        {"01234567.", 7, "0123456.7"}, {"01234567.", 5, "01234.675"}, {"01234567.", 8, nullptr},
        {"01234567.", 4, nullptr},     {"01234567.", 0, nullptr},     {"01234567.", -1, nullptr},
        {"01234567.", 9, nullptr},     {"0123.5674", 4, nullptr},     {"0123.5674", 1, "0.2315674"},
        {"0123.5674", 3, "012.35674"}, {"0123.5674", 5, "01235.674"}, {"0123.5674", 7, "0123756.4"},
        {".12345670", 1, "1.2345670"}, {".12345670", 3, "312.45670"}, {".12345670", 8, nullptr},
    };
    for (const auto& c : cases) {
        SetBoard(c.before);
        snd_clicktaquin->Stop();
        Taquin_BougePiece(c.slot, false);
        EXPECT_EQ(Board(), c.after ? c.after : c.before) << c.before << " slot " << c.slot;
        EXPECT_EQ(snd_clicktaquin->IsPlaying(), c.after != nullptr) << c.before << " " << c.slot;
    }
    // While a piece slides, even a piece next to the hole stays.
    SetBoard("01234567.");
    Taquin_BougePiece(7, true);
    ASSERT_EQ(Board(), "0123456.7");
    snd_clicktaquin->Stop();
    Taquin_BougePiece(6, true);
    Taquin_BougePiece(4, false);
    EXPECT_EQ(Board(), "0123456.7");
    EXPECT_FALSE(snd_clicktaquin->IsPlaying());
}

// A slide starts one pixel out of the slot the piece leaves, goes on 3 pixels a frame and stops
// on the pixel of its new home: 33 frames after the click for 100-pixel pieces, in every
// direction.
TEST_F(TaquinRules, ASlideEndsThirtyThreeFramesAfterTheClick) {
    const struct {
        const char* before;
        short from, to;
        int dx, dy;
    } cases[] = {
        {"01234567.", 7, 8, 1, 0},  {"01234567.", 5, 8, 0, 1}, {"0123.5674", 3, 4, 1, 0},
        {"0123.5674", 5, 4, -1, 0}, {"0123.5674", 1, 4, 0, 1}, {"0123.5674", 7, 4, 0, -1},
    };
    for (const auto& c : cases) {
        SetBoard(c.before);
        const int homeX = JeuTaquin[c.to].x, homeY = JeuTaquin[c.to].y;
        const int startX = JeuTaquin[c.from].x, startY = JeuTaquin[c.from].y;
        Taquin_BougePiece(c.from, true);
        const TaquinSlot& moving = JeuTaquin[c.to];
        EXPECT_EQ(moving.dx, c.dx) << c.before << " " << c.from;
        EXPECT_EQ(moving.dy, c.dy);
        EXPECT_EQ(moving.x, startX + c.dx) << "one pixel at the click";
        EXPECT_EQ(moving.y, startY + c.dy);
        EXPECT_EQ(JeuTaquin[c.from].x, startX) << "the hole's slot keeps its home";
        int frames = 0;
        while ((moving.dx != 0 || moving.dy != 0) && frames < 100) {
            EXPECT_FALSE(Taquin_isGameWon());
            Taquin_SlidePieces();
            ++frames;
            if (frames < 33) {
                EXPECT_EQ(moving.x, startX + c.dx * (1 + 3 * frames));
                EXPECT_EQ(moving.y, startY + c.dy * (1 + 3 * frames));
            }
        }
        EXPECT_EQ(frames, 33) << c.before << " " << c.from;
        EXPECT_EQ(moving.x, homeX);
        EXPECT_EQ(moving.y, homeY);
    }
}

// Solved means slots 0 to 7 hold their own pieces and none of them slides.
TEST_F(TaquinRules, SolvedWhenEveryPieceIsHomeAndAtRest) {
    SetBoard("01234567.");
    EXPECT_TRUE(Taquin_isGameWon());
    SetBoard("0123456.7");
    EXPECT_FALSE(Taquin_isGameWon());
    Taquin_BougePiece(8, true);
    EXPECT_EQ(Board(), "01234567.");
    EXPECT_FALSE(Taquin_isGameWon()) << "piece 7 still slides";
    for (int frame = 0; frame < 33; ++frame) {
        Taquin_SlidePieces();
    }
    EXPECT_TRUE(Taquin_isGameWon());
}

// The pig's turn driven directly: which cell it takes, and how long it waits.
#include "MorpionFixture.h"

#include "games/Morpion.h"
#include "platform/system/Random.h"
#include "sound/Sound.h"

#include <array>

namespace {

// The board for a 9-bit pattern of occupied cells (bit n set: cell n taken, by the child when
// n is even, else by the pig), in cell order.
void SetPattern(unsigned pattern) {
    for (int n = 0; n < 9; ++n) {
        const bool taken = pattern & (1u << n);
        morpionGameField[n] = {static_cast<int16_t>(taken ? 1 + n % 2 : 0), 0, taken ? 0.8f : 0,
                               taken ? 1.0f : 0, 0};
    }
}

} // namespace

// Every board with at least one free cell: the pig takes exactly one free cell, growing in, with
// the click, and hands the turn back.
TEST_F(MorpionTest, ThePigTakesOneFreeCellOnEveryBoard) {
    for (unsigned pattern = 0; pattern < 511; ++pattern) {
        SetPattern(pattern);
        pikoro::srand(pattern * 7919u + 1u);
        myTurn = false;
        Morpion_PlayForPig();
        int taken = -1;
        for (int n = 0; n < 9; ++n) {
            const bool wasTaken = pattern & (1u << n);
            if (wasTaken) {
                EXPECT_EQ(morpionGameField[n].owner, 1 + n % 2) << pattern;
            } else if (morpionGameField[n].owner != 0) {
                EXPECT_EQ(taken, -1) << "two cells taken on " << pattern;
                taken = n;
            }
        }
        ASSERT_NE(taken, -1) << pattern;
        EXPECT_EQ(morpionGameField[taken].owner, 2);
        EXPECT_EQ(morpionGameField[taken].scaleSpeed, 0.04f);
        EXPECT_TRUE(myTurn);
        EXPECT_TRUE(snd_clickmorpion->IsPlaying());
    }
}

// On an empty board each cell comes up about as often as the others.
TEST_F(MorpionTest, ThePigChoosesUniformly) {
    std::array<int, 9> counts{};
    pikoro::srand(42);
    for (int i = 0; i < 9000; ++i) {
        SetPattern(0);
        myTurn = false;
        Morpion_PlayForPig();
        for (int n = 0; n < 9; ++n) {
            counts[n] += morpionGameField[n].owner == 2;
        }
    }
    for (int n = 0; n < 9; ++n) {
        EXPECT_GT(counts[n], 850) << n;
        EXPECT_LT(counts[n], 1150) << n;
    }
}

// Any animal growing or shrinking holds the pig back and sets its delay to 50; once all rest it
// waits out those 50 frames and moves on the next.
TEST_F(MorpionTest, ThePigWaitsWhileAnyAnimalChangesSize) {
    const struct {
        short cell;
        float speed;
    } cases[] = {{0, 0.04f}, {4, -0.02f}, {8, -0.01f}, {6, 0.04f}};
    for (const auto& c : cases) {
        SetBoard("D.P"
                 "..."
                 "P.D");
        morpionGameField[c.cell].scaleSpeed = c.speed;
        myTurn = false;
        morpion::pigDelay = 3;
        Morpion_PlayForPig();
        EXPECT_EQ(morpion::pigDelay, 50) << c.cell;
        EXPECT_EQ(Board(), "D.P...P.D");
        morpionGameField[c.cell].scaleSpeed = 0;
        for (int frame = 1; frame <= 50; ++frame) {
            Morpion_PlayForPig();
            ASSERT_EQ(Board(), "D.P...P.D") << "moved after " << frame << " frames";
            EXPECT_EQ(morpion::pigDelay, 50 - frame);
        }
        Morpion_PlayForPig();
        EXPECT_TRUE(myTurn) << c.cell;
        EXPECT_NE(Board(), "D.P...P.D");
    }
}

// Frame by frame, as in play: the dog grows for 20 frames, the pig waits 50 more and answers in
// the 70th frame after the click.
TEST_F(MorpionTest, ThePigAnswersSeventyFramesAfterTheClick) {
    pikoro::srand(1);
    Morpion_Click(4);
    ASSERT_FALSE(myTurn);
    int answered = 0;
    for (int frame = 1; frame <= 200 && answered == 0; ++frame) {
        PlayFrame();
        if (myTurn) {
            answered = frame;
        }
    }
    EXPECT_EQ(answered, 70);
}

// A full board (never reached in play, the ending comes first) leaves the pig still.
TEST_F(MorpionTest, ThePigDoesNothingOnAFullBoard) {
    SetBoard("DPDDPPPDD");
    myTurn = false;
    Morpion_PlayForPig();
    EXPECT_FALSE(myTurn);
    EXPECT_EQ(Board(), "DPDDPPPDD");
    EXPECT_TRUE(snd_clickwrong->IsPlaying());
}

// The program's own random numbers.
#include "platform/system/Random.h"

#include <gtest/gtest.h>

namespace {
TEST(Random, SeedOneGivesTheClassicSequence) {
    pikoro::srand(1);
    // Exact values pin the algorithm too: another generator with the same range would fail.
    EXPECT_EQ(pikoro::rand(), 16838);
    EXPECT_EQ(pikoro::rand(), 5758);
    EXPECT_EQ(pikoro::rand(), 10113);
    EXPECT_EQ(pikoro::rand(), 17515);
}

TEST(Random, TheSameSeedRepeatsAndResultsStayInRange) {
    pikoro::srand(12345);
    int first[50];
    for (int& v : first) {
        v = pikoro::rand();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, pikoro::kRandMaxValue);
    }
    // The 50 draws have moved the generator on, so seeding must reset its whole state.
    pikoro::srand(12345);
    for (int v : first) {
        EXPECT_EQ(pikoro::rand(), v);
    }
}
} // namespace

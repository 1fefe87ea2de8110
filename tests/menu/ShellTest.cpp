// A change of screen gives the memory the screen left freed back to the system.
#include "app/Shell.h"
#include "platform/system/LargeAllocations.h"
#include "support/HeapHoles.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
#ifndef PIKORO_SANITIZED_BUILD
void* stays = nullptr;
long withTheHole = 0;

void NextScreen() {}

// Frees its pictures as it hands over to the next screen, below a block that stays.
void LeavingScreen() {
    stays = heapholes::HoleBelowABlockThatStays();
    withTheHole = heapholes::AnonymousKiB();
    gameIdleFunc = NextScreen;
}
#endif

TEST(ScreenChange, GivesTheMemoryTheScreenLeftFreedBackToTheSystem) {
#ifdef PIKORO_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#else
    ReturnLargeBlocksToTheSystem();
    KeepFreedHeapForTheNextFrame();
    gameIdleFunc = LeavingScreen;
    RunActiveScreen();
    const long after = heapholes::AnonymousKiB();
    std::free(stays);
    EXPECT_EQ(gameIdleFunc, NextScreen);
    EXPECT_LE(after, withTheHole - heapholes::kHoleKiB * 3 / 4) << withTheHole << " kB before";
#endif
}
} // namespace

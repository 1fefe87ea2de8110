// Large blocks stay mappings of their own after one of them was freed, and the frame's smaller
// blocks, freed, stay in the heap for the next frame.
#include "platform/system/LargeAllocations.h"
#include "support/HeapHoles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>
#include <vector>

namespace {

TEST(LargeAllocations, ABlockOfAMegabyteIsMappedAgainAfterOneWasFreed) {
#ifdef PIKORO_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#else
    ReturnLargeBlocksToTheSystem();
    constexpr size_t kBlock = 1 << 20;
    void* first = std::malloc(kBlock);
    ASSERT_NE(first, nullptr);
    static_cast<volatile char*>(first)[0] = 1;
    std::free(first);
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* second = std::malloc(kBlock);
    ASSERT_NE(second, nullptr);
    static_cast<volatile char*>(second)[0] = 1;
    const size_t mappedWhileHeld = mallinfo2().hblkhd;
    std::free(second);
    EXPECT_GE(mappedWhileHeld, mappedBefore + kBlock);
#endif
}

TEST(LargeAllocations, AFramesWorthOfSmallBlocksFreedStaysInTheHeap) {
#ifdef PIKORO_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#else
    ReturnLargeBlocksToTheSystem();
    KeepFreedHeapForTheNextFrame();
    // Like the renderer's blocks for one frame of Memory's board: 64 KiB each, 3 MiB in all.
    std::vector<void*> blocks;
    for (int i = 0; i < 48; ++i) {
        blocks.push_back(std::malloc(64 * 1024));
        ASSERT_NE(blocks.back(), nullptr);
        static_cast<volatile char*>(blocks.back())[0] = 1;
    }
    const size_t heapWhileHeld = mallinfo2().arena;
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) {
        std::free(*it);
    }
    EXPECT_GE(mallinfo2().arena, heapWhileHeld);
#endif
}

TEST(LargeAllocations, FreedMemoryBelowABlockThatStaysGoesBackToTheSystem) {
#ifdef PIKORO_SANITIZED_BUILD
    GTEST_SKIP() << "the sanitizer's allocator keeps its own accounts";
#else
    ReturnLargeBlocksToTheSystem();
    KeepFreedHeapForTheNextFrame();
    void* stays = heapholes::HoleBelowABlockThatStays();
    const long before = heapholes::AnonymousKiB();
    ReturnFreedHeapToTheSystem();
    const long after = heapholes::AnonymousKiB();
    std::free(stays);
    EXPECT_LE(after, before - heapholes::kHoleKiB * 3 / 4) << before << " kB before";
#endif
}

} // namespace

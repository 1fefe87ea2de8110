// Large blocks stay mappings of their own after one of them was freed.
#include "platform/LargeAllocations.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <malloc.h>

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

} // namespace

// A hole in the heap for the tests of giving freed memory back: 8 MiB freed below a block that
// stays, so that the heap's top cannot shrink past it, and the process's anonymous resident
// memory to see whether the hole still counts.
#pragma once
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace heapholes {

constexpr long kHoleKiB = 8 * 1024;

// The process's anonymous resident memory (RssAnon of /proc/self/status) in KiB; -1 unread.
inline long AnonymousKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("RssAnon:", 0) == 0) {
            return std::atol(line.c_str() + 8);
        }
    }
    return -1;
}

// Takes kHoleKiB of the heap in 32 KiB blocks (too small to be mappings of their own), every
// page written, then one more block above them, and frees all but that one, which it returns
// (free it at the end).
inline void* HoleBelowABlockThatStays() {
    constexpr size_t kBlock = 32 * 1024;
    std::vector<void*> blocks;
    for (long i = 0; i < kHoleKiB / 32; ++i) {
        blocks.push_back(std::malloc(kBlock));
        std::memset(blocks.back(), 1, kBlock);
    }
    void* stays = std::malloc(kBlock);
    std::memset(stays, 1, kBlock);
    for (void* block : blocks) {
        std::free(block);
    }
    return stays;
}

} // namespace heapholes

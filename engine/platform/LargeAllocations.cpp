// The C library's limit for allocations made as mappings of their own.
#include "platform/LargeAllocations.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {
constexpr int kMappedFrom = 128 * 1024;
} // namespace

void ReturnLargeBlocksToTheSystem() {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (tunables != nullptr && std::strstr(tunables, "mmap_threshold") != nullptr) {
        return;
    }
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

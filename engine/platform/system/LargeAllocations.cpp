// The C library's limit for allocations made as mappings of their own.
#include "platform/system/LargeAllocations.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {
constexpr int kMappedFrom = 128 * 1024;
constexpr int kKeptAtTheTop = 4 * 1024 * 1024;

// True when the user set the C library's tunable of that name.
bool IsTunableSet(const char* name) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return tunables != nullptr && std::strstr(tunables, name) != nullptr;
}
} // namespace

void ReturnLargeBlocksToTheSystem() {
    if (!IsTunableSet("mmap_threshold")) {
        mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    }
}

void KeepFreedHeapForTheNextFrame() {
    if (!IsTunableSet("trim_threshold")) {
        mallopt(M_TRIM_THRESHOLD, kKeptAtTheTop);
    }
}

void ReturnFreedHeapToTheSystem() { malloc_trim(0); }

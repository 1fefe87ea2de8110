// The System V shared-memory segments that exist now, as the kernel lists them.
#pragma once
#include <vector>

namespace replay {

// One segment: its id, its size and the process that made it.
struct SharedMemorySegment {
    int id = -1;
    long bytes = 0;
    int creator = 0;
};

// Every segment of the machine, those marked for removal that something still has attached
// included; empty when the list cannot be read.
std::vector<SharedMemorySegment> SharedMemorySegments();

// The segments the process with this id made.
std::vector<SharedMemorySegment> SharedMemorySegmentsMadeBy(int pid);

} // namespace replay

// The System V shared-memory calls the shared-memory present makes its segment with, in a table
// a test can replace to make one of them fail or to watch the segments come and go.
#pragma once
#include <cstddef>

// What the present asks of the system's shared memory.
struct SharedMemoryCalls {
    // Makes a private segment of that many bytes: its id, or -1.
    int (*create)(size_t bytes);
    // Maps the segment into this process: its address, or (void*)-1 as shmat returns.
    void* (*attach)(int id);
    // Unmaps the segment mapped at that address: 0, or -1.
    int (*detach)(const void* address);
    // Marks the segment to go once nothing has it attached any more: 0, or -1.
    int (*remove)(int id);
};

// shmget, shmat, shmdt and shmctl.
const SharedMemoryCalls& SystemSharedMemoryCalls();

// The calls the present uses: the ones set for testing, else the system's.
const SharedMemoryCalls& ActiveSharedMemoryCalls();

// Makes the present use these calls, or the system's again when null (tests only).
void SetSharedMemoryCallsForTesting(const SharedMemoryCalls* calls);

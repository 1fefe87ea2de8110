// The system's shared-memory calls, read and write for this user only.
#include "platform/video/SharedMemoryCalls.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {
// Filled by position: the entries must keep the order create, attach, detach, remove of the
// struct's fields.
const SharedMemoryCalls kSystemCalls{
    [](size_t bytes) { return shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600); },
    [](int id) { return shmat(id, nullptr, 0); },
    [](const void* address) { return shmdt(address); },
    [](int id) { return shmctl(id, IPC_RMID, nullptr); },
};
// Only the pointer is kept, so a test's table must outlive its use.
const SharedMemoryCalls* testCalls = nullptr;
} // namespace

const SharedMemoryCalls& SystemSharedMemoryCalls() { return kSystemCalls; }

const SharedMemoryCalls& ActiveSharedMemoryCalls() {
    // Looked up on every call, so a replaced table counts from the next call on.
    return testCalls != nullptr ? *testCalls : kSystemCalls;
}

void SetSharedMemoryCallsForTesting(const SharedMemoryCalls* calls) { testCalls = calls; }

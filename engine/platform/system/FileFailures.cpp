// The files whose failure to load was told in this run, and what is wrong with a file.
#include "platform/system/FileFailures.h"

#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {
std::mutex toldMutex;
std::set<std::string> told;
} // namespace

FileFault FaultOfFile(const char* path) {
    struct stat info;
    return path != nullptr && stat(path, &info) == 0 ? FileFault::Damaged : FileFault::Missing;
}

bool IsFirstFailureOfFile(const char* path) {
    const std::lock_guard<std::mutex> lock(toldMutex);
    return told.insert(path == nullptr ? "" : path).second;
}

void ForgetFileFailuresForTesting() {
    const std::lock_guard<std::mutex> lock(toldMutex);
    told.clear();
}

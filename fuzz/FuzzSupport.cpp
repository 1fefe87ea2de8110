// Scratch files in the system's temporary folder, named after the process, removed at exit.
#include "FuzzSupport.h"
#include "platform/system/Message.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <unistd.h>

namespace fuzz {
namespace {

// Keyed by suffix, one path each. The map is built on first use, and WriteScratch looks in it
// before registering the exit handler, so at exit the handler runs before the map is destroyed.
std::map<std::string, std::string>& ScratchPaths() {
    static std::map<std::string, std::string> paths;
    return paths;
}

void RemoveScratchFiles() {
    for (const auto& entry : ScratchPaths()) {
        std::remove(entry.second.c_str());
    }
}

} // namespace

// The returned reference outlives later calls, since a std::map never moves its entries.
const std::string& WriteScratch(const uint8_t* data, size_t size, const char* suffix) {
    auto found = ScratchPaths().find(suffix);
    if (found == ScratchPaths().end()) {
        const char* tmp = std::getenv("TMPDIR");
        const std::string path = std::string(tmp != nullptr && *tmp != 0 ? tmp : "/tmp") +
                                 "/pikoro-fuzz-" + std::to_string(getpid()) + suffix;
        // Checked before the insert, so the handler is registered once, however many suffixes
        // follow.
        if (ScratchPaths().empty()) {
            std::atexit(RemoveScratchFiles);
        }
        found = ScratchPaths().emplace(suffix, path).first;
    }
    // Opening with "wb" empties the file, so a short input keeps no tail of a longer one.
    std::FILE* file = std::fopen(found->second.c_str(), "wb");
    if (file == nullptr) {
        std::abort(); // the target would test nothing
    }
    if (size > 0 && std::fwrite(data, 1, size, file) != size) {
        std::abort();
    }
    std::fclose(file);
    return found->second;
}

void SilenceMessages() {
    SetMessageHookForTesting([](const char*, const char*) {});
}

} // namespace fuzz

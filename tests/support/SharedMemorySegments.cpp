// The segments are read from /proc/sysvipc/shm, one line each after the heading.
#include "support/SharedMemorySegments.h"

#include <fstream>
#include <sstream>
#include <string>

namespace replay {

// Parses the kernel's table afresh on each call and keeps nothing between calls; the search by
// creator filters such a fresh list.
std::vector<SharedMemorySegment> SharedMemorySegments() {
    std::vector<SharedMemorySegment> segments;
    std::ifstream list("/proc/sysvipc/shm");
    std::string line;
    std::getline(list, line);
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        long key = 0;
        int perms = 0;
        SharedMemorySegment segment;
        // Key and perms are read only to reach the columns after them. A line on which one of the
        // five fails to parse is left out.
        if (fields >> key >> segment.id >> perms >> segment.bytes >> segment.creator) {
            segments.push_back(segment);
        }
    }
    return segments;
}

std::vector<SharedMemorySegment> SharedMemorySegmentsMadeBy(int pid) {
    std::vector<SharedMemorySegment> made;
    for (const SharedMemorySegment& segment : SharedMemorySegments()) {
        if (segment.creator == pid) {
            made.push_back(segment);
        }
    }
    return made;
}

} // namespace replay

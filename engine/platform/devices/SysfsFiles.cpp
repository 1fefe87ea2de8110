// Files of the device tree, read whole with a bound on their size.
#include "platform/devices/SysfsFiles.h"

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr size_t kMaxUeventSize = 64 * 1024;
}

// The output is cleared first and filled only on success, so a failed read leaves it empty rather
// than partial.
bool ReadSmallFile(const std::string& path, size_t maxSize, std::vector<uint8_t>* bytes) {
    bytes->clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // One byte more than allowed tells a file that is too long.
    std::vector<uint8_t> buffer(maxSize + 1);
    size_t filled = 0;
    bool ok = true;
    // A read may return fewer bytes than asked for, so reading goes on until end of file, an error
    // or a full buffer.
    while (filled < buffer.size()) {
        const ssize_t got = read(fd, buffer.data() + filled, buffer.size() - filled);
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    close(fd);
    if (!ok || filled > maxSize) {
        return false;
    }
    buffer.resize(filled);
    *bytes = std::move(buffer);
    return true;
}

// The first line that starts with the key wins; on false, the caller's string is left untouched.
bool ReadUeventValue(const std::string& path, const std::string& key, std::string* value) {
    std::vector<uint8_t> bytes;
    if (!ReadSmallFile(path, kMaxUeventSize, &bytes)) {
        return false;
    }
    const std::string text(bytes.begin(), bytes.end());
    // With the equals sign included, DEVNAME cannot match a line that starts with DEVNAME2.
    const std::string prefix = key + "=";
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        // For "DEVNAME=hidraw0" at 0, end is 15 and the prefix 8 long, leaving 7 characters.
        if (text.compare(start, prefix.size(), prefix) == 0) {
            *value = text.substr(start + prefix.size(), end - start - prefix.size());
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Content hashes of every generated file, kept as a committed list to catch unintended changes.
#include "HashList.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// Hashes generated files and stores the results as text lines that can be read back into a map.
// HashGeneratedFiles walks the two asset folders and calls HashFile on each regular file;
// WriteHashList and ReadHashList carry the map to and from disk. HashFile reads in blocks, and the
// last, short read still counts through gcount: a file of 70000 bytes is hashed as 65536 and then
// 4464.
std::string HashFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    uint64_t h = 1469598103934665603ull;
    char buf[65536];
    while (in) {
        in.read(buf, sizeof buf);
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<uint8_t>(buf[i]);
            h *= 1099511628211ull;
        }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

std::map<std::string, std::string> HashGeneratedFiles(const std::string& dataDir) {
    std::map<std::string, std::string> out;
    for (const char* sub : {"gfx", "audio"}) {
        const fs::path root = fs::path(dataDir) / sub;
        std::error_code ec;
        // A missing folder adds no entries and is no error; passing ec keeps this test from
        // throwing.
        if (!fs::is_directory(root, ec))
            continue;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            // generic_string uses forward slashes on every platform, so the keys do not depend on
            // where the tool ran.
            if (e.is_regular_file())
                out[fs::relative(e.path(), dataDir).generic_string()] = HashFile(e.path().string());
        }
    }
    return out;
}

bool WriteHashList(const std::string& file, const std::map<std::string, std::string>& hashes) {
    std::ofstream out(file);
    for (const auto& [path, hash] : hashes)
        out << hash << "  " << path << "\n";
    return static_cast<bool>(out);
}

std::map<std::string, std::string> ReadHashList(const std::string& file) {
    std::map<std::string, std::string> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string hash, path;
        if (s >> hash >> path)
            out[path] = hash;
    }
    return out;
}

// The scratch data folder of the bad-file tests: one copy of the built data, one file at a time
// spoilt and put back.
#include "support/SpoiltData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <unistd.h>

namespace fs = std::filesystem;

namespace spoilt {

// Spoils one file at a time in a real copy of the built data. Spoil first restores the previous
// file, then reads the new one into memory, removes it and writes the damaged bytes; Restore
// writes the remembered bytes back. The path being spoilt doubles as the flag that something needs
// restoring.
const std::vector<Damage>& AllDamage() {
    static const std::vector<Damage> all = {Damage::Missing, Damage::Empty, Damage::Truncated,
                                            Damage::RandomBytes};
    return all;
}

const char* Name(Damage damage) {
    switch (damage) {
    case Damage::Missing:
        return "missing";
    case Damage::Empty:
        return "empty";
    case Damage::Truncated:
        return "truncated";
    case Damage::RandomBytes:
        return "random bytes";
    }
    return "?";
}

ScratchData::ScratchData(const std::string& tag) {
    // The process id in the name keeps test processes that run side by side with the same tag out
    // of each other's folders.
    base = ::testing::TempDir() + "spoilt-" + tag + "-" + std::to_string(getpid());
    fs::remove_all(base);
    fs::create_directories(base);
    fs::copy(fs::path(PIKORO_BUILD_DIR) / "data", fs::path(base) / "data",
             fs::copy_options::recursive);
}

ScratchData::~ScratchData() {
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

void ScratchData::Spoil(const std::string& relativePath, Damage damage) {
    Restore();
    spoiltPath = base + "/data/" + relativePath;
    std::ifstream in(spoiltPath, std::ios::binary);
    ASSERT_TRUE(in) << "no file " << spoiltPath;
    original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    in.close();
    fs::remove(spoiltPath);
    if (damage == Damage::Missing) {
        return;
    }
    std::vector<char> bytes;
    if (damage == Damage::Truncated) {
        // Half the size, rounded down: 7 bytes leave 3.
        bytes.assign(original.begin(), original.begin() + original.size() / 2);
    } else if (damage == Damage::RandomBytes) {
        // The size as seed makes the noise the same each time for a given file.
        std::mt19937 generator(static_cast<unsigned>(original.size()));
        bytes.resize(original.size());
        for (char& byte : bytes) {
            byte = static_cast<char>(generator() & 0xFF);
        }
    }
    // Damage::Empty arrives here with no bytes, so opening the stream creates a file of length
    // zero.
    std::ofstream out(spoiltPath, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ScratchData::Restore() {
    if (spoiltPath.empty()) {
        return;
    }
    std::ofstream out(spoiltPath, std::ios::binary | std::ios::trunc);
    out.write(original.data(), static_cast<std::streamsize>(original.size()));
    // With the path cleared, a second Restore does nothing.
    spoiltPath.clear();
}

} // namespace spoilt

// Generating the sounds again gives the very bytes of the built files in build/data, file for
// file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "OggDecode.h"
#include "sound/SoundAssets.h"

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StableBytes, SecondRunWritesIdenticalFiles) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pikoro-sound-" + std::to_string(getpid()));
    ASSERT_TRUE(GenerateSounds(dir.string()));
    size_t compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GeneratedDir() + "/audio")) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string first = ReadAll(entry.path());
        const std::string again = ReadAll(dir / "audio" / entry.path().filename());
        // Without this, two unreadable files would compare as equal.
        EXPECT_FALSE(first.empty());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the binary contents.
        EXPECT_TRUE(first == again);
        ++compared;
    }
    // Guards against a pass with few or no files compared.
    EXPECT_EQ(compared, 19u);
    std::filesystem::remove_all(dir);
}

} // namespace

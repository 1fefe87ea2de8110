// Times the asset generator (pictures, sounds, both together as the build runs them) and
// reports the size of the data folder the build assembled.
#include "pictures/Pictures.h"
#include "sound/SoundAssets.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Runs the asset generators three times into a scratch folder under the system's temporary
// directory and keeps the shortest time of each step. The last run's output stays until FolderSize
// has counted it and is then removed. The data folder of the build is only counted.
template <typename F> double Seconds(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both totals stay 0 when dir is not a folder. The rfind at position 0 is a prefix test on the
// relative path: CMakeFiles/x is skipped, sub/CMakeFiles/x is counted.
void FolderSize(const fs::path& dir, uintmax_t& bytes, int& files) {
    bytes = 0;
    files = 0;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string rel = fs::relative(e.path(), dir).generic_string();
        if (!e.is_regular_file() || rel.rfind("CMakeFiles", 0) == 0 || rel == "Makefile" ||
            rel == "cmake_install.cmake")
            continue;
        bytes += e.file_size();
        ++files;
    }
}

} // namespace

int main() {
    const fs::path out = fs::temp_directory_path() / "pikoro-bench-assets";
    // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1 and
    // holds 16 down to 4.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    double pictures = 1e9, sounds = 1e9, both = 1e9;
    for (int run = 0; run < 3; ++run) {
        fs::remove_all(out);
        pictures = std::min(pictures, Seconds([&] { GeneratePictures(out.string(), threads); }));
        sounds = std::min(sounds, Seconds([&] { GenerateSounds(out.string()); }));
        // The join belongs inside the timed call: the result then covers the slower of the two,
        // and destroying a thread still joinable would end the program.
        both = std::min(both, Seconds([&] {
                            std::thread s([&] { GenerateSounds(out.string()); });
                            GeneratePictures(out.string(), threads);
                            s.join();
                        }));
    }
    std::printf("asset generation (best of 3): pictures %.2f s on %u threads, sounds %.2f s, "
                "both together %.2f s\n",
                pictures, threads, sounds, both);
    uintmax_t bytes = 0;
    int files = 0;
    FolderSize(out, bytes, files);
    std::printf("generated files: %d, %.1f MB\n", files, bytes / 1e6);
    FolderSize(PIKORO_DATA_DIR, bytes, files);
    std::printf("%s: %d files, %.1f MB\n", PIKORO_DATA_DIR, files, bytes / 1e6);
    fs::remove_all(out);
    return 0;
}

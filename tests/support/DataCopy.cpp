// Scratch copies of the data folder: a tree of links to the built files, one of them damaged.
#include "support/DataCopy.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace datacopy {

const char* DamageName(Damage damage) {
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
    // Reached only by a value outside the enumerators; with no default case, a compiler can warn
    // when a new one is not handled.
    return "?";
}

// Built on the first call and kept for the rest of the run. The list is written by hand, so a new
// Damage value must be added here too.
const std::vector<Damage>& AllDamages() {
    static const std::vector<Damage> damages = {Damage::Missing, Damage::Empty, Damage::Truncated,
                                                Damage::RandomBytes};
    return damages;
}

std::string MakeDamagedCopy(const std::string& name, const std::string& relativePath,
                            Damage damage) {
    const fs::path built = fs::path(PIKORO_BUILD_DIR) / "data";
    const fs::path root = fs::path(PIKORO_BUILD_DIR) / "scratch" / name;
    // Leftovers of an earlier run have to go first, since create_symlink throws when the link
    // already exists.
    fs::remove_all(root);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        const fs::path target = root / "data" / fs::relative(entry.path(), built);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_directories(target.parent_path());
            // The link stores this path as it stands, so PIKORO_BUILD_DIR must be absolute; a
            // relative path would be looked up from the link's own folder.
            fs::create_symlink(entry.path(), target);
        }
    }
    const fs::path damaged = root / relativePath;
    const fs::path original = fs::path(PIKORO_BUILD_DIR) / relativePath;
    std::ifstream in(original, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    // The link must go before anything is written: opening it for output would follow it and
    // overwrite the built file.
    fs::remove(damaged);
    if (damage == Damage::Missing) {
        return root.string();
    }
    // Opening creates the file, which is all that Damage::Empty needs.
    std::ofstream out(damaged, std::ios::binary);
    if (damage == Damage::Truncated) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 3));
    } else if (damage == Damage::RandomBytes) {
        // Seeding with the size gives the same noise for the same file on every run. An empty
        // original gets 4096 bytes.
        std::mt19937 generator(static_cast<unsigned>(bytes.size()));
        std::vector<char> noise(bytes.size() ? bytes.size() : 4096);
        for (char& c : noise) {
            c = static_cast<char>(generator());
        }
        out.write(noise.data(), static_cast<std::streamsize>(noise.size()));
    }
    return root.string();
}

} // namespace datacopy

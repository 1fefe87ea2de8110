// The scratch data folder: links to the files of build/data and the ways of breaking one of them.
#include "support/ScratchData.h"

#include "platform/system/FileFailures.h"
#include "platform/system/Message.h"
#include "platform/system/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

namespace scratch {

namespace {

// Random bytes in place of an empty file.
constexpr size_t kNoiseOfAnEmptyFile = 4096;

const fs::path kBuilt = fs::path(PIKORO_BUILD_DIR);

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Filled by RecordMessage, a plain function without an object to write to, and emptied by
// ForEachBrokenFile before each check.
std::vector<std::string> shownMessages;

void RecordMessage(const char* message, const char* title) {
    shownMessages.push_back(std::string(title) + ": " + message);
}

} // namespace

const std::vector<Damage>& AllDamages() {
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
    // Reached only by a value outside the enum, as each kind of damage returns above.
    return "?";
}

ScratchData::ScratchData(const std::string& name) {
    const fs::path root = kBuilt / "scratch" / name;
    base = root.string();
    // An earlier run that ended before its destructor may have left this folder, and its links
    // would make create_symlink fail.
    fs::remove_all(root);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kBuilt / "data")) {
        // The path is taken relative to the build folder, not to its data folder, so "data" stays
        // in it: data/gfx/x.tga lands in data/gfx/x.tga under the new root.
        const fs::path target = root / fs::relative(entry.path(), kBuilt);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            fs::create_directories(target.parent_path());
            fs::create_symlink(entry.path(), target);
        }
    }
}

ScratchData::~ScratchData() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(base, ignored);
}

bool ScratchData::Break(const std::string& path, Damage damage) {
    // The bytes come from the built file and not from the copy, so damage done earlier has no
    // effect on them.
    const std::vector<char> original = ReadAll(kBuilt / path);
    switch (damage) {
    case Damage::Missing:
        return TakeAway(path);
    case Damage::Empty:
        return Replace(path, {});
    case Damage::Truncated:
        // Integer division rounds down: 5 bytes leave 2, and a file of one byte ends up empty.
        return Replace(path,
                       std::vector<char>(original.begin(), original.begin() + original.size() / 2));
    case Damage::RandomBytes: {
        // Seeding with the file's size gives the same noise on every run, so a failure can be
        // repeated.
        std::mt19937 generator(static_cast<unsigned>(original.size()));
        // Noise of the original length would leave an empty file unchanged, so that case gets a
        // fixed length instead.
        std::vector<char> noise(original.empty() ? kNoiseOfAnEmptyFile : original.size());
        for (char& byte : noise) {
            byte = static_cast<char>(generator() & 0xFF);
        }
        return Replace(path, noise);
    }
    }
    return false;
}

bool ScratchData::Replace(const std::string& path, const std::vector<char>& bytes) {
    return TakeAway(path) && WriteAll(fs::path(base) / path, bytes);
}

// The link goes before anything is written in its place: writing through it would change the
// built file.
bool ScratchData::TakeAway(const std::string& path) {
    // Restoring first keeps at most one file broken at a time, which is why a single brokenPath is
    // enough.
    if (!Restore()) {
        return false;
    }
    std::error_code error;
    // remove also returns false when nothing has that name, so a misspelled path fails here and
    // brokenPath stays empty.
    if (!fs::remove(fs::path(base) / path, error)) {
        return false;
    }
    brokenPath = path;
    return true;
}

bool ScratchData::Restore() {
    if (brokenPath.empty()) {
        return true;
    }
    const fs::path file = fs::path(base) / brokenPath;
    std::error_code error;
    // The damaged file may already be gone, as with Missing, and that is no error. If it could not
    // be removed, its name is still taken, so create_symlink fails and sets the error that is
    // returned.
    fs::remove(file, error);
    fs::create_symlink(kBuilt / brokenPath, file, error);
    brokenPath.clear();
    return !error;
}

std::string ScratchData::CopyOfTheProgram() const {
    const fs::path program = fs::path(base) / "pikoro";
    std::error_code error;
    // Overwriting lets a test ask for the copy more than once.
    fs::copy_file(kBuilt / "pikoro", program, fs::copy_options::overwrite_existing, error);
    return program.string();
}

// The count is four for each path, one for each damage, so 3 paths give 12. A caller can compare
// it with the number it expects.
size_t ForEachBrokenFile(const std::string& name, const std::vector<std::string>& paths,
                         const BrokenFileCheck& check) {
    size_t runs = 0;
    ScratchData data(name);
    SetResourceBase(data.Base().c_str());
    SetMessageHookForTesting(RecordMessage);
    for (const std::string& path : paths) {
        for (const Damage damage : AllDamages()) {
            const std::string what = path + " " + Name(damage);
            // A failed break is reported without stopping the loop, so check still runs and is
            // counted.
            EXPECT_TRUE(data.Break(path, damage)) << what;
            // Each break is checked as the first run that meets it.
            ForgetFileFailuresForTesting();
            // The check gets a reference to this list, which is emptied for the next damage; a
            // check that wants to keep messages must copy them.
            shownMessages.clear();
            check(path, what, shownMessages);
            ++runs;
            EXPECT_TRUE(data.Restore()) << what;
        }
    }
    // The hook and the resource base are put back before data is destroyed at the return, so the
    // program no longer points at the scratch folder when that is removed.
    SetMessageHookForTesting(nullptr);
    SetResourceBase(PIKORO_BUILD_DIR);
    return runs;
}

} // namespace scratch

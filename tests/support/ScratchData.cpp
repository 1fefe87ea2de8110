// The scratch data folder: a copy of build/data and the ways of breaking one of its files.
#include "support/ScratchData.h"

#include "platform/Message.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace scratch {

namespace {

std::vector<char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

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
    return "?";
}

std::string CopyDataFolder(const std::string& name) {
    const fs::path base = fs::path(PIKORO_BUILD_DIR) / "scratch" / name;
    std::error_code error;
    fs::remove_all(base, error);
    fs::create_directories(base, error);
    fs::copy(fs::path(PIKORO_BUILD_DIR) / "data", base / "data", fs::copy_options::recursive,
             error);
    return error ? std::string() : base.string();
}

bool DamageFile(const std::string& base, const std::string& path, Damage damage) {
    const fs::path file = fs::path(base) / path;
    std::vector<char> bytes = ReadAll(file);
    switch (damage) {
    case Damage::Missing: {
        std::error_code error;
        return fs::remove(file, error);
    }
    case Damage::Empty:
        return WriteAll(file, {});
    case Damage::Truncated:
        bytes.resize(bytes.size() / 2);
        return WriteAll(file, bytes);
    case Damage::RandomBytes: {
        uint32_t state = 12345;
        for (char& b : bytes) {
            state = state * 1103515245u + 12345u;
            b = static_cast<char>(state >> 16);
        }
        return WriteAll(file, bytes);
    }
    }
    return false;
}

bool RestoreFile(const std::string& base, const std::string& path) {
    return WriteAll(fs::path(base) / path, ReadAll(fs::path(PIKORO_BUILD_DIR) / path));
}

void ForEachBrokenFile(const std::string& name, const std::vector<std::string>& paths,
                       const std::function<void(const std::string& path, const std::string& what,
                                                const std::vector<std::string>& messages)>& check) {
    const std::string base = CopyDataFolder(name);
    ASSERT_FALSE(base.empty()) << "cannot copy the data folder";
    SetResourceBase(base.c_str());
    SetMessageHookForTesting(RecordMessage);
    for (const std::string& path : paths) {
        for (const Damage damage : AllDamages()) {
            const std::string what = path + " " + Name(damage);
            EXPECT_TRUE(DamageFile(base, path, damage)) << what;
            shownMessages.clear();
            check(path, what, shownMessages);
            EXPECT_TRUE(RestoreFile(base, path)) << what;
        }
    }
    SetMessageHookForTesting(nullptr);
    SetResourceBase(PIKORO_BUILD_DIR);
}

} // namespace scratch

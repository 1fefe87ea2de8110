// A scratch copy of the built data folder in which a test breaks one file at a time: missing,
// empty, cut in half or replaced by random bytes.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace scratch {

// What is done to a file.
enum class Damage { Missing, Empty, Truncated, RandomBytes };

// Every kind of damage, for table-driven tests.
const std::vector<Damage>& AllDamages();

// A short name of the damage for test messages.
const char* Name(Damage damage);

// A fresh folder build/scratch/<name> holding data/ as built (a tree of links to the built
// files), in which one file at a time is broken and put back; removed with the object.
class ScratchData {
  public:
    // Links every built data file into the new folder.
    explicit ScratchData(const std::string& name);
    // Removes the folder.
    ~ScratchData();
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
    // The folder that holds the copy's "data" folder: the base to give SetResourceBase.
    const std::string& Base() const { return base; }
    // Puts back any file broken before, then breaks path (relative to the base, with slashes:
    // "data/gfx/x.tga"); false when the file cannot be read or written.
    bool Break(const std::string& path, Damage damage);
    // Puts back any file broken before, then writes bytes in place of path; false when it
    // cannot.
    bool Replace(const std::string& path, const std::vector<char>& bytes);
    // Puts the broken file back as built; false when it cannot.
    bool Restore();
    // Copies the built program beside the copy's data folder, where it looks for its data, and
    // returns the copy's path.
    std::string CopyOfTheProgram() const;

  private:
    // Puts back any file broken before, then removes path's link from the copy.
    bool TakeAway(const std::string& path);

    std::string base;
    std::string brokenPath;
};

// What a test checks with one file broken: the file, a description for test messages and the
// messages shown since the file was broken.
using BrokenFileCheck = std::function<void(const std::string& path, const std::string& what,
                                           const std::vector<std::string>& messages)>;

// Makes a scratch copy under name, points the program at it, and for each file and each damage
// breaks the file, runs check, then restores it; points the program back at the build's data.
// Returns how many times check ran.
size_t ForEachBrokenFile(const std::string& name, const std::vector<std::string>& paths,
                         const BrokenFileCheck& check);

} // namespace scratch

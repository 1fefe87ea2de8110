// A scratch copy of the built data folder in which a test breaks one file at a time: missing,
// empty, cut in half or replaced by random bytes.
#pragma once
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

// Copies build/data into a fresh folder named after the test and returns that folder, the base
// to give SetResourceBase; empty on failure.
std::string CopyDataFolder(const std::string& name);

// Breaks one file of the copy (path relative to the base, with slashes: "data/gfx/x.tga").
bool DamageFile(const std::string& base, const std::string& path, Damage damage);

// Puts the built file back in the copy.
bool RestoreFile(const std::string& base, const std::string& path);

// Copies the data folder under name, points the program at the copy, and for each file and each
// damage breaks the file, runs check (with the messages shown since the file was broken and a
// description for test messages), then restores it; points the program back at the build's data.
void ForEachBrokenFile(const std::string& name, const std::vector<std::string>& paths,
                       const std::function<void(const std::string& path, const std::string& what,
                                                const std::vector<std::string>& messages)>& check);

} // namespace scratch

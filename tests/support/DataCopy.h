// A scratch copy of the built data folder for tests of bad files: every file linked from the
// build, except one that the test replaces or removes.
#pragma once
#include <string>
#include <vector>

namespace datacopy {

// What a test puts in place of one file.
enum class Damage { Missing, Empty, Truncated, RandomBytes };

// The name of a damage, for test messages.
const char* DamageName(Damage damage);

// Makes a fresh folder named `name` under the build tree holding data/ as built, with the file at
// relativePath (such as "data/gfx/mistery.tga") damaged; returns the folder to pass to
// SetResourceBase.
std::string MakeDamagedCopy(const std::string& name, const std::string& relativePath,
                            Damage damage);

// Every damage, for tables of cases.
const std::vector<Damage>& AllDamages();

} // namespace datacopy

// A scratch copy of the built data folder in which one file at a time is spoilt (missing, empty,
// cut short or random bytes), for the tests of what a game does with bad files.
#pragma once
#include <string>
#include <vector>

namespace spoilt {

// The ways a file is spoilt.
enum class Damage { Missing, Empty, Truncated, RandomBytes };

// All four, for tables of cases.
const std::vector<Damage>& AllDamage();

// A readable name of the damage.
const char* Name(Damage damage);

// A fresh copy of the built data folder under the test's temporary folder, and the way to spoil
// one of its files and to put it back. The copy's folder holds "data" as the program's base.
class ScratchData {
  public:
    // Copies build/data into a new folder named after tag.
    explicit ScratchData(const std::string& tag);
    // Removes the copy.
    ~ScratchData();
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;
    // The folder that holds the copy's "data" folder: the base for SetResourceBase.
    const std::string& Base() const { return base; }
    // Spoils data/<relativePath> (forward slashes), keeping the original aside.
    void Spoil(const std::string& relativePath, Damage damage);
    // Puts the spoilt file back as it was.
    void Restore();

  private:
    std::string base;
    std::string spoiltPath;
    std::vector<char> original;
};

} // namespace spoilt

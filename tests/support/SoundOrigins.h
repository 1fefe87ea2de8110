// Checks that what a screen plays is the file it should be at the volume it should be: the
// music streamed, each effect loaded as a sample, compared with references mixed the same way.
#pragma once
#include <cstdint>
#include <vector>

class Sound;

namespace screen {

// An effect a screen holds and the file and volume it should have been loaded with.
struct ExpectedEffect {
    Sound* sound;
    const char* file;
    int volume;
};

// Expects `played` (four turns mixed) to be the file streamed and looped at volume, and not at
// ten more.
void ExpectStreamedAt(const std::vector<int16_t>& played, const char* file, int volume);

// Plays each effect alone for two turns and expects its mix to be that of its file loaded at its
// volume, and not at the other of 70 and 100.
void ExpectEachEffectIsItsFileAtItsVolume(const std::vector<ExpectedEffect>& effects);

} // namespace screen

// The five animals' calls of the Musical game, each sung on its own note of the C pentatonic
// scale (stacked fifths: C3 G3 D4 A4 E5), the bigger animals lower.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One animal's call: its file under the data folder and the MIDI key it sings.
struct AnimalCall {
    const char* file;
    int key;
};

// The calls in the order of the animals picture: dog, pig, frog, cow, sheep.
inline constexpr std::array<AnimalCall, 5> kAnimalCalls{{
    {"audio/dog.ogg", 62},   // D4
    {"audio/pig.ogg", 55},   // G3
    {"audio/frog.ogg", 76},  // E5
    {"audio/cow.ogg", 48},   // C3
    {"audio/sheep.ogg", 69}, // A4
}};

// Renders the call of animal index (0 dog .. 4 sheep) as mono samples.
std::vector<float> RenderAnimalCall(int index);

// A short nasal "oink" gliding up to the given pitch in Hz (also used by the pig's jingle).
std::vector<float> RenderOink(double hz, double seconds, uint64_t seed);

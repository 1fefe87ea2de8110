// The soak run's monkey: a seeded random player written out as an input script that moves,
// presses, holds and drags, and taps keys (Escape and F4 among them) without ever quitting.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Where the monkey must never have the button down: the menu's quit picture, with a margin.
struct MonkeyNoPressRect {
    int left, top, right, bottom;
};

// Settings of one monkey script.
struct MonkeySettings {
    uint32_t seed = 1;
    uint32_t frames = 300000;
    // Folder of the progress marks: a capture "mark-K.png" at the end of tenth K (1..10).
    std::string marksDir;
    MonkeyNoPressRect noPress = {};
    // Points pressed first, one after the other, each followed by a little play and Escape: the
    // menu's pictures, so that every game has been entered within the first tenth of the run.
    std::vector<std::pair<int, int>> tour;
};

// The script for settings.frames turns, ending with a quit at that turn.
std::string MonkeyScript(const MonkeySettings& settings);

// The turn at whose end the capture of mark k (1..10) is taken.
uint32_t MonkeyMarkTurn(uint32_t frames, int k);

// One scripted run of the real program for the game replay tests: its captures by turn and its
// sound.
#pragma once
#include "support/Replay.h"

#include <map>
#include <string>
#include <vector>

namespace replay {

// What one run left: its captures by turn, its sound and the folder they are in.
struct Played {
    std::string dir;
    std::map<int, Image> frames;
    Wav wav;
    std::string errorOutput; // what the program wrote on its standard error stream
    // The capture of a turn (the run must have captured it).
    const Image& At(int turn) const { return frames.at(turn); }
    // The capture file of a turn.
    std::string CaptureFile(int turn) const;
};

// Plays the script in a fresh folder named name, capturing the given turns, writing the sound,
// and quitting at quitTurn; a failed run fails the calling test.
Played PlayScript(const std::string& name, const std::string& script,
                  const std::vector<int>& captures, int quitTurn);

// The same with the program at `program` (a copy beside a data folder of its own).
Played PlayScriptWith(const std::string& program, const std::string& name,
                      const std::string& script, const std::vector<int>& captures, int quitTurn);

// Fails the calling test unless the run's capture of `turn` matches tests/<area>/expected/
// <name>.png within CompareWithExpected's tolerance and allowed pixels
// (PIKORO_UPDATE_EXPECTED=1 makes it instead).
void ExpectCapture(const Played& run, int turn, const std::string& area, const std::string& name,
                   int tolerance = 2, int allowedPixels = 0);

} // namespace replay

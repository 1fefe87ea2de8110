// Shared by the input replay tests: scripted runs of the real program with captures, and where
// their expected pictures lie.
#pragma once
#include <string>
#include <vector>

namespace inputreplay {

// The expected picture of that name under tests/input/expected/.
std::string Expected(const std::string& name);

// Runs the script headless with captures at the given turns and --audio-out (sound.wav beside the
// captures), quitting at quitTurn; returns the capture paths.
std::vector<std::string> Play(const std::string& name, const std::string& script,
                              const std::vector<int>& captures, int quitTurn);

} // namespace inputreplay

// Scripted runs of the real program for the input replay tests.
#include "InputReplay.h"

#include "support/Replay.h"

#include <gtest/gtest.h>

namespace inputreplay {

std::string Expected(const std::string& name) {
    return std::string(PIKORO_TEST_DATA_DIR) + "/expected/" + name + ".png";
}

// Capture lines are added straight after the caller's script, so a non-empty script must end with
// a newline. Turn 12 is captured to 12.png in the run's folder.
std::vector<std::string> Play(const std::string& name, const std::string& script,
                              const std::vector<int>& captures, int quitTurn) {
    const std::string dir = replay::MakeWorkDir("input-" + name);
    std::string text = script;
    std::vector<std::string> paths;
    for (int turn : captures) {
        paths.push_back(dir + "/" + std::to_string(turn) + ".png");
        text += "at " + std::to_string(turn) + " capture " + paths.back() + "\n";
    }
    text += "at " + std::to_string(quitTurn) + " quit\n";
    const replay::RunResult run = replay::RunScript(dir, text, {"--audio-out", dir + "/sound.wav"});
    // This expectation does not stop the test, so the paths are returned even after a failed run,
    // when their pictures may not exist.
    EXPECT_EQ(run.status, 0) << name << ": " << run.errorOutput;
    return paths;
}

} // namespace inputreplay

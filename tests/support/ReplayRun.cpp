// Scripted runs of the real program for the game replay tests.
#include "support/ReplayRun.h"

#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace replay {

std::string Played::CaptureFile(int turn) const { return frames::CapturePath(dir, turn); }

Played PlayScript(const std::string& name, const std::string& script,
                  const std::vector<int>& captures, int quitTurn) {
    Played run;
    run.dir = MakeWorkDir(name);
    std::string text = script;
    for (int turn : captures) {
        text += "at " + std::to_string(turn) + " capture " + run.CaptureFile(turn) + "\n";
    }
    text += "at " + std::to_string(quitTurn) + " quit\n";
    const RunResult result = RunScript(run.dir, text, {"--audio-out", run.dir + "/sound.wav"});
    EXPECT_EQ(result.status, 0) << name << ": " << result.errorOutput;
    for (int turn : captures) {
        run.frames[turn] = LoadPng(run.CaptureFile(turn));
        EXPECT_EQ(run.frames[turn].width, 640) << name << " capture " << turn;
    }
    run.wav = LoadWav(run.dir + "/sound.wav");
    EXPECT_GE(run.wav.Frames(), kFramesPerTurn * quitTurn) << name;
    return run;
}

long FirstSoundDifference(const Wav& a, const Wav& b, size_t from) {
    const size_t end = std::min(a.Frames(), b.Frames());
    for (size_t f = from; f < end; ++f) {
        if (a.samples[2 * f] != b.samples[2 * f] || a.samples[2 * f + 1] != b.samples[2 * f + 1]) {
            return static_cast<long>(f);
        }
    }
    return -1;
}

void ExpectOnsetInTurn(long onset, int turn, const std::string& what) {
    const long start = turn * static_cast<long>(kFramesPerTurn);
    EXPECT_GE(onset, start) << what << " (at turn " << onset / static_cast<long>(kFramesPerTurn)
                            << ")";
    EXPECT_LT(onset, start + 100) << what << " (at turn "
                                  << onset / static_cast<long>(kFramesPerTurn) << ")";
}

void ExpectCapture(const Played& run, int turn, const std::string& area, const std::string& name) {
    const std::string expected =
        std::string(PIKORO_TESTS_DIR) + "/" + area + "/expected/" + name + ".png";
    EXPECT_EQ(CompareWithExpected(run.CaptureFile(turn), expected), "") << name;
}

} // namespace replay

// Scripted runs of the real program for the game replay tests.
#include "support/ReplayRun.h"

#include "support/ReplayFrames.h"

#include <gtest/gtest.h>

namespace replay {

std::string Played::CaptureFile(int turn) const { return frames::CapturePath(dir, turn); }

Played PlayScript(const std::string& name, const std::string& script,
                  const std::vector<int>& captures, int quitTurn) {
    return PlayScriptWith(std::string(PIKORO_BUILD_DIR) + "/pikoro", name, script, captures,
                          quitTurn);
}

Played PlayScriptWith(const std::string& program, const std::string& name,
                      const std::string& script, const std::vector<int>& captures, int quitTurn) {
    Played run;
    run.dir = MakeWorkDir(name);
    std::string text = script;
    // The capture lines go after the script's own lines, one for each turn listed. A turn also
    // names its file through CaptureFile, so the path written here is the one read back below.
    for (int turn : captures) {
        text += "at " + std::to_string(turn) + " capture " + run.CaptureFile(turn) + "\n";
    }
    text += "at " + std::to_string(quitTurn) + " quit\n";
    const std::string scriptPath = run.dir + "/script.txt";
    EXPECT_TRUE(WriteFile(scriptPath, text)) << scriptPath;
    const RunResult result =
        RunProgram(program, {"--no-launcher", "--window", "--deterministic", "--script", scriptPath,
                             "--audio-out", run.dir + "/sound.wav"});
    // A function that returns a value cannot use the ASSERT macros, so a failed run is reported
    // here and the captures and sound are still read.
    EXPECT_EQ(result.status, 0) << name << ": " << result.errorOutput;
    run.errorOutput = result.errorOutput;
    for (int turn : captures) {
        // Indexing adds an entry even when the picture cannot be read, so At finds every listed
        // turn. An unreadable one has width 0 and fails the check on the next line.
        run.frames[turn] = LoadPng(run.CaptureFile(turn));
        EXPECT_EQ(run.frames[turn].width, 640) << name << " capture " << turn;
    }
    run.wav = LoadWav(run.dir + "/sound.wav");
    // The sound must cover every turn before the quit: with quitTurn 60 that is at least 735 * 60
    // = 44100 sample frames.
    EXPECT_GE(run.wav.Frames(), kFramesPerTurn * quitTurn) << name;
    return run;
}

void ExpectCapture(const Played& run, int turn, const std::string& area, const std::string& name,
                   int tolerance, int allowedPixels) {
    // The comparison returns a text, so a mismatch prints what differs beside the empty text
    // expected.
    EXPECT_EQ(CompareWithExpected(run.CaptureFile(turn), ExpectedPicture(area, name), tolerance,
                                  allowedPixels),
              "")
        << name;
}

} // namespace replay

// The real program run headless and in a real window: options, scripts, captures, exit codes.
#include "support/Replay.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
using replay::LoadPng;
using replay::MakeWorkDir;
using replay::RunPikoro;
using replay::RunScript;

TEST(Program, HelpAndVersionExitCleanly) {
    EXPECT_EQ(RunPikoro({"--help"}).status, 0);
    EXPECT_EQ(RunPikoro({"--version"}).status, 0);
}

TEST(Program, AnUnknownOptionPrintsTheUsageAndExits2) {
    const replay::RunResult run = RunPikoro({"--fly"});
    // Status 2 stands for a bad command line or script; the start-up failures tested further down
    // end with 1.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errorOutput.find("unknown option '--fly'"), std::string::npos);
    EXPECT_NE(run.errorOutput.find("Usage: pikoro"), std::string::npos);
}

TEST(Program, AMalformedScriptLineExits2BeforeAnyWindow) {
    const std::string dir = MakeWorkDir("malformed-script");
    const replay::RunResult run = RunScript(dir, "at 0 mouse 1 2\nat 1 wiggle\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errorOutput.find("line 2: unknown command 'wiggle'"), std::string::npos);
    EXPECT_EQ(run.errorOutput.find("no display"), std::string::npos);
}

TEST(Program, AMissingScriptExits2) {
    // A script that can't be opened ends the program with the same status as a malformed one.
    EXPECT_EQ(RunPikoro({"--script", "/nonexistent/script.txt"}).status, 2);
}

TEST(Program, AHeadlessScriptedRunCapturesAFrameAndQuits) {
    const std::string dir = MakeWorkDir("headless-capture");
    // The capture belongs to turn 2 and the quit to turn 4, so the picture is asked for before the
    // program leaves.
    const replay::RunResult run =
        RunScript(dir, "at 0 mouse 320 240\nat 2 capture " + dir + "/frame.png\nat 4 quit\n");
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    const replay::Image frame = LoadPng(dir + "/frame.png");
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 480);
}

TEST(Program, ACaptureNamedBmpIsTheSameFrameUncompressed) {
    const std::string dir = MakeWorkDir("bmp-capture");
    // Both captures name turn 2, so the two files hold one frame and can be compared pixel by
    // pixel; the file's ending alone picks the format.
    const replay::RunResult run =
        RunScript(dir, "at 0 mouse 320 240\nat 2 capture " + dir + "/frame.png\nat 2 capture " +
                           dir + "/frame.bmp\nat 4 quit\n");
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    // The signature is read by hand because LoadPng loads both files below, so it would not notice
    // a PNG saved under the name frame.bmp.
    std::FILE* file = std::fopen((dir + "/frame.bmp").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char magic[2] = {};
    EXPECT_EQ(std::fread(magic, 1, 2, file), 2u);
    std::fclose(file);
    EXPECT_EQ(std::string(magic, 2), "BM");
    const replay::Image png = LoadPng(dir + "/frame.png");
    const replay::Image bmp = LoadPng(dir + "/frame.bmp");
    // The width is fixed first, so that the comparisons below can't pass on two empty images.
    ASSERT_EQ(png.width, 640);
    EXPECT_EQ(bmp.width, png.width);
    EXPECT_EQ(bmp.height, png.height);
    // Comparing inside EXPECT_TRUE keeps the pixel data out of a failure message.
    EXPECT_TRUE(bmp.rgba == png.rgba);
}

TEST(Program, RunsInARealWindowUnderAnXServer) {
    // The server is declared before the run so that it lives until the program has ended.
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const std::string dir = MakeWorkDir("x11-window");
    replay::WriteFile(dir + "/script.txt", "at 3 capture " + dir + "/frame.png\nat 5 quit\n");
    // SDL_VIDEODRIVER holds SDL to X11, so the run can't pass on another video driver, and DISPLAY
    // leads it to the server started above.
    const replay::RunResult run =
        RunPikoro({"--no-launcher", "--window", "--script", dir + "/script.txt"},
                  {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_EQ(LoadPng(dir + "/frame.png").width, 640);
}
} // namespace

namespace {
TEST(Program, WithoutADisplayItSaysSoAndExits) {
    const std::string dir = MakeWorkDir("no-display");
    // Wayland clients look for their socket in XDG_RUNTIME_DIR, so it points at the test's own
    // folder, away from any compositor of the user's session.
    const replay::RunResult run = replay::RunPikoro({"--no-launcher", "--window"},
                                                    {{"DISPLAY", ""},
                                                     {"WAYLAND_DISPLAY", ""},
                                                     {"SDL_VIDEODRIVER", ""},
                                                     {"XDG_RUNTIME_DIR", dir}},
                                                    60);
    // A start-up failure is a failure for whoever started the program.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.errorOutput.find("no display was found"), std::string::npos) << run.errorOutput;
    // The output must give both the cause and the step that failed because of it.
    EXPECT_NE(run.errorOutput.find("CreateGameWindow problem"), std::string::npos);
}
} // namespace

namespace {
// Without a window manager nobody carries out a full-screen request: the window must cover the
// screen by itself.
TEST(Program, FullScreenCoversTheWholeScreen) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const std::string dir = MakeWorkDir("x11-full-screen");
    // The late quit keeps the window up while it is searched for; a few turns could be over before
    // xdotool sees it.
    replay::WriteFile(dir + "/script.txt", "at 400 quit\n");
    // StartPikoro returns while the program runs, which leaves time to look at its window. Leaving
    // out --window asks for full screen.
    const replay::Started run =
        replay::StartPikoro({"--no-launcher", "--script", dir + "/script.txt"},
                            {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
    std::string geometry;
    replay::PollUntil(
        [&] {
            // The anchors in the pattern shut out windows that merely contain the name. The last
            // output is kept outside the lambda for the checks and their messages.
            geometry =
                replay::Output("DISPLAY=" + x.Display() +
                               " xdotool search --name '^Pikoro$' getwindowgeometry 2>/dev/null");
            return geometry.find("Geometry") != std::string::npos;
        },
        60);
    // The window must start in the corner and measure the screen's 1024x768; one left at the
    // frame's 640x480 would fail.
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 1024x768"), std::string::npos) << geometry;
    const replay::RunResult result = replay::WaitForPikoro(run, 60);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
}
} // namespace

namespace {
// A copy of the program with no data folder beside it says once which folder it looked for, not
// which picture failed, and ends with status 1.
TEST(Program, WithoutItsDataFolderItSaysWhatIsMissingAndExits) {
    const std::string dir = MakeWorkDir("no-data");
    const std::string copy = dir + "/pikoro";
    // The program looks for data beside its own executable, so a copy in the work folder finds
    // none. "copied" is printed only if cp succeeded, so the comparison also checks the copy.
    ASSERT_EQ(replay::Output("cp '" + std::string(PIKORO_BUILD_DIR) + "/pikoro' '" + copy +
                             "' && echo copied"),
              "copied\n");
    // If the program started after all, this would end it at turn 5 instead of leaving it running.
    replay::WriteFile(dir + "/script.txt", "at 5 quit\n");
    const replay::RunResult run = replay::RunProgram(
        copy, {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"});
    EXPECT_EQ(run.status, 1);
    // Said once, and the only thing the program says (a sanitizer may add its report after it).
    const std::string said =
        "pikoro: Impossible to start game: The data folder was not found: " + dir + "/data\n";
    EXPECT_EQ(run.errorOutput.substr(0, said.size()), said) << run.errorOutput;
    // The search begins at index 1 to step over the "pikoro:" that opens the output; another one
    // would mean a second message.
    EXPECT_EQ(run.errorOutput.find("pikoro:", 1), std::string::npos) << run.errorOutput;
}
} // namespace

namespace {
// No sound card: the game runs the same, silently, and what it would have played still reaches
// the --audio-out file.
TEST(Program, WithoutASoundDeviceTheGameRunsSilently) {
    const std::string dir = MakeWorkDir("no-sound-device");
    replay::WriteFile(dir + "/script.txt", "at 0 mouse 320 240\nat 120 quit\n");
    // SDL knows no driver of this name, so opening the sound device fails even on a machine that
    // has one.
    const replay::RunResult run =
        RunPikoro({"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt",
                   "--audio-out", dir + "/out.wav"},
                  {{"SDL_AUDIODRIVER", "pikoro-no-such-driver"}});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    const replay::Wav wav = replay::LoadWav(dir + "/out.wav");
    // Turns count from 0 and the quitting turn is included: 0 to 120 makes 121 turns of sound.
    EXPECT_EQ(wav.Frames(), 121 * replay::kFramesPerTurn);
    // A file of the right length that held only silence would fail here.
    EXPECT_GT(wav.PeakIn(0, wav.Frames()), 1000); // the menu music
}
} // namespace

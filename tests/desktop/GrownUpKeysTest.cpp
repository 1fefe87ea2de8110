// The keys for grown-ups in the real program: Ctrl+M silences the output from its turn on and
// brings it back at the second press, the game going on unchanged; F11 and Alt+Enter switch a real
// window between full screen and 640 x 480, and the pointer is still mapped onto the same menu
// pictures.
#include "support/Replay.h"
#include "support/ReplayFrames.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using frames::CaptureLines;
using frames::CapturePath;
using frames::MouseLine;

constexpr size_t kTurn = replay::kFramesPerTurn;
constexpr int kMuteTurn = 30, kUnmuteTurn = 90, kLastTurn = 150;

std::string CtrlM(int turn) {
    const std::string at = "at " + std::to_string(turn);
    return at + " key ctrl down\n" + at + " key m down\nat " + std::to_string(turn + 1) +
           " key m up\nat " + std::to_string(turn + 1) + " key ctrl up\n";
}

TEST(MuteKey, CtrlMSilencesTheOutputFromItsTurnOnAndTheSecondPressBringsItBack) {
    const std::string muted = replay::MakeWorkDir("mute-twice");
    const std::string plain = replay::MakeWorkDir("mute-never");
    ASSERT_EQ(replay::RunScript(muted,
                                MouseLine(0, 60, 350) + CaptureLines(muted, 60, 60) +
                                    CtrlM(kMuteTurn) + CtrlM(kUnmuteTurn) + "at " +
                                    std::to_string(kLastTurn) + " quit\n",
                                {"--audio-out", muted + "/sound.wav"})
                  .status,
              0);
    ASSERT_EQ(replay::RunScript(plain,
                                MouseLine(0, 60, 350) + CaptureLines(plain, 60, 60) + "at " +
                                    std::to_string(kLastTurn) + " quit\n",
                                {"--audio-out", plain + "/sound.wav"})
                  .status,
              0);
    const replay::Wav sound = replay::LoadWav(muted + "/sound.wav");
    const replay::Wav music = replay::LoadWav(plain + "/sound.wav");
    ASSERT_EQ(sound.Frames(), (kLastTurn + 1) * kTurn);
    ASSERT_EQ(music.Frames(), sound.Frames());
    ASSERT_GT(music.PeakIn(kMuteTurn * kTurn, (kUnmuteTurn - kMuteTurn) * kTurn), 1000)
        << "the menu music should sound while muted";

    // Until the first press the two runs are the same; from its turn to the second press it is
    // silent; from then on it is the same music again, not started afresh.
    EXPECT_EQ(frames::FirstSoundDifference(sound, music, 0, kMuteTurn * kTurn), frames::kNoFrame);
    EXPECT_EQ(sound.PeakIn(kMuteTurn * kTurn, (kUnmuteTurn - kMuteTurn) * kTurn), 0);
    EXPECT_GT(sound.PeakIn((kMuteTurn - 1) * kTurn, kTurn), 0) << "silent before the press";
    EXPECT_EQ(frames::FirstSoundDifference(sound, music, kUnmuteTurn * kTurn), frames::kNoFrame);
    // The menu went on as it would have.
    EXPECT_EQ(frames::CountDifferences(replay::LoadPng(CapturePath(muted, 60)),
                                       replay::LoadPng(CapturePath(plain, 60))),
              0);
}

// Switching to full screen and back in the middle of a game changes none of its frames: the GL
// context, the game's pictures and its state stay as they were.
TEST(FullScreenKey, SwitchingWhilePlayingChangesNoFrameOfTheGame) {
    const std::string switched = replay::MakeWorkDir("switch-while-playing");
    const std::string plain = replay::MakeWorkDir("switch-never");
    const std::string keys = "at 5 key f11 down\nat 6 key f11 up\nat 12 key alt down\n"
                             "at 12 key return down\nat 13 key return up\nat 13 key alt up\n";
    for (const std::string& dir : {switched, plain}) {
        const std::string script = MouseLine(0, 600, 450) + (dir == switched ? keys : "") +
                                   CaptureLines(dir, 4, 4) + CaptureLines(dir, 8, 8) +
                                   CaptureLines(dir, 20, 20) + "at 21 quit\n";
        ASSERT_EQ(replay::RunScript(dir, script, {"--launch", "taquin"}).status, 0);
    }
    for (int turn : {4, 8, 20}) {
        EXPECT_EQ(frames::CountDifferences(replay::LoadPng(CapturePath(switched, turn)),
                                           replay::LoadPng(CapturePath(plain, turn))),
                  0)
            << "turn " << turn;
    }
}

// Runs a shell command line on the X display and returns its output.
std::string OnDisplay(const replay::XServer& x, const std::string& command) {
    return replay::Output("DISPLAY=" + x.Display() + " " + command + " 2>/dev/null");
}

// The window's geometry as xdotool prints it, once it reads `size` (or the last one read when
// timeoutSeconds have passed).
std::string WaitForGeometry(const replay::XServer& x, const std::string& size,
                            int timeoutSeconds = 60) {
    std::string geometry;
    replay::PollUntil(
        [&] {
            geometry = OnDisplay(x, "xdotool search --name '^Pikoro$' getwindowgeometry");
            return geometry.find("Geometry: " + size) != std::string::npos;
        },
        timeoutSeconds);
    return geometry;
}

// Presses the keys until the window reads `size`: a press sent while the program is still starting
// is never seen, one sent later always is. Returns the last geometry.
std::string PressUntil(const replay::XServer& x, const std::string& keys, const std::string& size) {
    std::string geometry;
    for (int attempt = 0; attempt < 4; ++attempt) {
        OnDisplay(x, "xdotool key " + keys);
        geometry = WaitForGeometry(x, size, 15);
        if (geometry.find("Geometry: " + size) != std::string::npos) {
            break;
        }
    }
    return geometry;
}

// The screen point where the window of this geometry ("Position: X,Y ... Geometry: WxH") shows
// the frame point (fx, fy): the 640 x 480 frame is scaled to fit, centred.
std::string ScreenPoint(const std::string& geometry, int fx, int fy) {
    int x = 0, y = 0, w = 0, h = 0;
    const size_t position = geometry.find("Position: "), size = geometry.find("Geometry: ");
    if (position == std::string::npos || size == std::string::npos ||
        std::sscanf(geometry.c_str() + position, "Position: %d,%d", &x, &y) != 2 ||
        std::sscanf(geometry.c_str() + size, "Geometry: %dx%d", &w, &h) != 2) {
        return "0 0";
    }
    const double scale = std::min(w / 640.0, h / 480.0);
    const double left = x + (w - 640 * scale) / 2, top = y + (h - 480 * scale) / 2;
    return std::to_string(std::lround(left + fx * scale)) + " " +
           std::to_string(std::lround(top + fy * scale));
}

// True once the program has ended (within 10 s) with status 0.
bool EndsWell(int pid) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        usleep(50000);
    }
    return false;
}

// Presses where the window shows the middle (593, 447) of the quit door until the program ends
// well; true when it did. A press the program is too busy to see is made again; a press anywhere
// else would never quit.
bool PressTheDoorUntilItQuits(const replay::XServer& x, int pid) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string now = OnDisplay(x, "xdotool search --name '^Pikoro$' getwindowgeometry");
        OnDisplay(x, "xdotool mousemove " + ScreenPoint(now, 593, 447) +
                         " sleep 0.3 mousedown 1 sleep 0.3 mouseup 1");
        if (EndsWell(pid)) {
            return true;
        }
    }
    return false;
}

// Starts in a window (or full screen), switches three times with F11, Alt+Enter and F11 again,
// checking the window's size each time, and ends full screen (or in a window) with a press on
// the quit door, which must end the program.
void SwitchThriceThenPressTheDoor(const replay::XServer& x, bool startWindowed) {
    std::vector<std::string> args{"--no-launcher"};
    if (startWindowed) {
        args.push_back("--window");
    }
    const replay::Started game =
        replay::StartPikoro(args, {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
    const std::string window = "640x480", full = "1024x768";
    const std::string first = startWindowed ? window : full, second = startWindowed ? full : window;
    EXPECT_NE(WaitForGeometry(x, first).find("Geometry: " + first), std::string::npos);
    OnDisplay(x, "xdotool search --name '^Pikoro$' windowactivate --sync");
    OnDisplay(x, "xdotool mousemove 500 400");

    EXPECT_NE(PressUntil(x, "F11", second).find("Geometry: " + second), std::string::npos);
    EXPECT_NE(PressUntil(x, "alt+Return", first).find("Geometry: " + first), std::string::npos);
    const std::string last = PressUntil(x, "F11", second);
    EXPECT_NE(last.find("Geometry: " + second), std::string::npos) << last;

    const std::string now = OnDisplay(x, "xdotool search --name '^Pikoro$' getwindowgeometry");
    EXPECT_EQ(ScreenPoint(now, 593, 447), startWindowed ? "949 715" : "785 591") << now;
    const bool ended = PressTheDoorUntilItQuits(x, game.pid);
    if (!ended) {
        kill(game.pid, SIGKILL);
    }
    EXPECT_TRUE(ended) << "the press on the door did not quit; the program said: "
                       << replay::WaitForPikoro(game, 10).errorOutput;
}

TEST(FullScreenKey, F11AndAltEnterSwitchTheWindowAndTheDoorStillQuits) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    // A window manager carries out the full-screen requests.
    const replay::WindowManager manager(x.Display());
    ASSERT_TRUE(manager.Ready()) << "openbox did not start: " << manager.Said();
    SwitchThriceThenPressTheDoor(x, true);
}

// Without a window manager the program makes its window cover the screen by itself.
TEST(FullScreenKey, WithoutAWindowManagerTheSwitchesStillCoverTheScreen) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    SwitchThriceThenPressTheDoor(x, false);
}

// --fullscreen after --window counts: the window covers the screen.
TEST(FullScreenOption, TheLastOfWindowAndFullscreenCounts) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const replay::Started game =
        replay::StartPikoro({"--no-launcher", "--window", "--fullscreen"},
                            {{"DISPLAY", x.Display()}, {"SDL_VIDEODRIVER", "x11"}});
    const std::string geometry = WaitForGeometry(x, "1024x768");
    EXPECT_NE(geometry.find("Geometry: 1024x768"), std::string::npos) << geometry;
    EXPECT_EQ(ScreenPoint(geometry, 593, 447), "949 715") << geometry;
    const bool ended = PressTheDoorUntilItQuits(x, game.pid);
    EXPECT_TRUE(ended) << "the press on the door did not quit";
    if (!ended) {
        kill(game.pid, SIGKILL);
    }
    replay::WaitForPikoro(game, 10);
}
} // namespace

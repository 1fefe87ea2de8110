// The program as a Wayland client: weston runs nested in the session's X display, the launcher
// (GTK) and the game (SDL) draw in it, and presses on weston's window reach them as Wayland
// pointer and keyboard events.
#include "Desktop.h"
#include "support/Replay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {
using desktop::Session;
using desktop::WaitUntil;

constexpr const char* kWeston = "/usr/bin/weston";
// weston's desktop colour: no panel, no picture, so that anything else on it is a client.
constexpr uint32_t kBackground = 0x3060a0;

// weston on the session's display, with a runtime folder (mode 0700) and a socket of its own;
// its one output is as large as the game's frame, so a full-screen game and a game window (placed
// where it fits, and nothing else fits) both fill it. Stopped at destruction.
class Weston {
  public:
    explicit Weston(const Session& session) : session(session) {
        char folder[] = "/tmp/pikoro-wayland-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            return;
        }
        runtime = folder;
        socket = "pikoro-test-" + std::to_string(getpid());
        const std::string config = session.Folder() + "/weston.ini";
        replay::WriteFile(config, "[core]\nidle-time=0\n[shell]\npanel-position=none\n"
                                  "background-color=0xff3060a0\n");
        run = replay::StartProgram(
            kWeston,
            {"--backend=x11-backend.so", "--socket=" + socket, "--width=640", "--height=480",
             "--config=" + config},
            {{"DISPLAY", session.Environment().at("DISPLAY")}, {"XDG_RUNTIME_DIR", runtime}});
        window = session.WaitForWindowNaming("Weston Compositor");
        // Ready once its socket is there and the desktop is drawn (the pointer alone on it).
        ready = !window.empty() &&
                WaitUntil([&] { return std::filesystem::exists(runtime + "/" + socket); }, 60) &&
                WaitUntil([&] { return ClientPixels() < 1000; }, 60);
    }
    ~Weston() {
        if (run.pid > 0) {
            kill(run.pid, SIGTERM);
            replay::WaitForPikoro(run, 30);
        }
        std::error_code ignored;
        std::filesystem::remove_all(runtime, ignored);
    }
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;

    bool Ready() const { return ready; }
    // weston's output window on the X display.
    const std::string& Window() const { return window; }
    // The environment of a user of this compositor alone: GTK and SDL both asked for Wayland.
    std::map<std::string, std::string> ClientEnvironment() const {
        return {{"XDG_RUNTIME_DIR", runtime}, {"WAYLAND_DISPLAY", socket},
                {"GDK_BACKEND", "wayland"},   {"SDL_VIDEODRIVER", "wayland"},
                {"HOME", session.Folder()},   {"XDG_CONFIG_HOME", session.Folder() + "/config"},
                {"LP_NUM_THREADS", "1"}};
    }
    // Pixels of the output that are far from the desktop colour.
    int ClientPixels() const {
        const replay::Image shot = session.Screenshot(window);
        int pixels = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                const uint32_t rgb = shot.Rgb(x, y);
                bool near = true;
                for (int shift = 0; shift < 24; shift += 8) {
                    near = near && std::abs(static_cast<int>((rgb >> shift) & 255) -
                                            static_cast<int>((kBackground >> shift) & 255)) <= 24;
                }
                pixels += !near;
            }
        }
        return pixels;
    }
    // Puts the X pointer at (x, y) of the output. weston's X backend follows the X pointer by its
    // moves, and takes its place anew only when it enters the window: it comes in from outside.
    void PointAt(int x, int y) const {
        session.Run("xdotool mousemove 1020 760");
        session.Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                    std::to_string(y));
    }

  private:
    const Session& session;
    replay::Started run;
    std::string runtime, socket, window;
    bool ready = false;
};

struct WaylandCase {
    const char* name;
    const char* screen; // the command-line option
};

class WaylandClient : public ::testing::TestWithParam<WaylandCase> {};

// The launcher appears, Enter plays, the menu is drawn, a press on the door quits with status 0,
// and nothing is said on the standard error stream on the way.
TEST_P(WaylandClient, TheLauncherPlaysAndTheDoorQuits) {
    if (access(kWeston, X_OK) != 0) {
        GTEST_SKIP() << "weston is not installed (tools/install-deps.sh installs it)";
    }
    const Session session(std::string("wayland-") + GetParam().name);
    ASSERT_TRUE(session.Ready()) << "no X session";
    const Weston weston(session);
    ASSERT_TRUE(weston.Ready()) << "weston did not start";
    replay::Started game = replay::StartPikoro({GetParam().screen}, weston.ClientEnvironment());
    bool ended = false;
    const auto stopGame = [&] {
        if (!ended) {
            kill(game.pid, SIGKILL);
            replay::WaitForPikoro(game, 30);
        }
    };
    // The launcher covers most of the output.
    const bool launcher = WaitUntil([&] { return weston.ClientPixels() > 100000; }, 60);
    if (!launcher) {
        stopGame();
        FAIL() << "no launcher window; the program said: "
               << replay::Output("cat '" + game.errorPath + "'");
    }
    ASSERT_TRUE(session.Focus(weston.Window()));
    session.Run("xdotool key Return");
    weston.PointAt(600, 60);
    const bool menu = WaitUntil(
        [&] { return desktop::MenuGrassChanged(session.Screenshot(weston.Window())) == 0; }, 60);
    if (!menu) {
        stopGame();
        FAIL() << "Enter did not lead to the menu";
    }
    weston.PointAt(593, 447);
    session.Run("xdotool click 1");
    ended = true;
    const replay::RunResult result = replay::WaitForPikoro(game, 60);
    EXPECT_EQ(result.status, 0) << "the press on the door did not quit";
    EXPECT_EQ(result.errorOutput, "");
}

INSTANTIATE_TEST_SUITE_P(Screens, WaylandClient,
                         ::testing::Values(WaylandCase{"InAWindow", "--window"},
                                           WaylandCase{"FullScreen", "--fullscreen"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The program in a real X session with a window manager, driven with xdotool: focus, the pointer
// leaving the window, a second copy, and a window resized or made full screen.
#include "Desktop.h"
#include "InputReplay.h"
#include "support/Replay.h"
#include "support/SharedMemorySegments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

namespace {
using desktop::Session;
using desktop::WaitUntil;

// A copy of the program started on the session; killed at the end of the test if still running.
class Game {
  public:
    Game(const Session& session, const std::vector<std::string>& options) {
        std::vector<std::string> args{"--no-launcher"};
        args.insert(args.end(), options.begin(), options.end());
        run = replay::StartPikoro(args, session.Environment());
    }
    ~Game() {
        if (!ended) {
            kill(run.pid, SIGKILL);
            replay::WaitForPikoro(run, 30);
        }
    }
    int Pid() const { return run.pid; }
    // Waits for the end; its status and what it wrote on the standard error stream.
    replay::RunResult End(int timeoutSeconds = 60) {
        ended = true;
        return replay::WaitForPikoro(run, timeoutSeconds);
    }

  private:
    replay::Started run;
    bool ended = false;
};

// Gives the window the focus and waits until it has it.
bool Focus(const Session& session, const std::string& window) {
    session.Run("xdotool windowactivate " + window);
    return WaitUntil([&] { return session.ActiveWindow() == window; }, 30);
}

// Ctrl+Q, once, to the focused game; its exit status.
int QuitWithControlQ(const Session& session, const std::string& window, Game& game) {
    EXPECT_TRUE(Focus(session, window));
    session.Run("xdotool key ctrl+q");
    return game.End().status;
}

// The game's window, once it has the focus the window manager gives new windows.
std::string GameWindowWithFocus(const Session& session) {
    const std::string window = session.WaitForWindow("^Pikoro$");
    EXPECT_FALSE(window.empty()) << "no game window";
    EXPECT_TRUE(WaitUntil([&] { return session.ActiveWindow() == window; }, 60))
        << "the game window never had the focus";
    return window;
}

// Another program's window, started on the session and focused.
class OtherWindow {
  public:
    explicit OtherWindow(const Session& session) {
        run = replay::StartProgram("/usr/bin/xmessage", {"-geometry", "+50+50", "another program"},
                                   session.Environment());
        id = session.WaitForWindow("^xmessage$");
        EXPECT_TRUE(!id.empty() && Focus(session, id)) << "the other window did not get the focus";
    }
    ~OtherWindow() {
        kill(run.pid, SIGTERM);
        replay::WaitForPikoro(run, 30);
    }

  private:
    replay::Started run;
    std::string id;
};

bool IsBlack(const replay::Image& shot, int x, int y) { return (shot.Rgb(x, y) & 0xF0F0F0) == 0; }

// Pixels of the static grass strip at the menu's bottom edge (110..200, 458..480) that differ
// from the menu as captured headless; -1 for a screenshot of the wrong size.
int GrassChanged(const replay::Image& shot) {
    static const replay::Image menu = replay::LoadPng(inputreplay::Expected("menu-after-escape"));
    if (shot.width != 640 || shot.height != 480 || menu.width != 640) {
        return -1;
    }
    int changed = 0;
    for (int y = 458; y < 480; ++y) {
        for (int x = 110; x < 200; ++x) {
            const uint32_t a = shot.Rgb(x, y), b = menu.Rgb(x, y);
            for (int shift = 0; shift < 24; shift += 8) {
                if (std::abs(static_cast<int>((a >> shift) & 255) -
                             static_cast<int>((b >> shift) & 255)) > 24) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

// Each test: a session, and the game started on it with its window focused.
class Desktop : public ::testing::Test {
  protected:
    // Starts the session, runs the command on it, then starts the game with these options and
    // waits for its focused window.
    void Start(const std::string& name, const std::vector<std::string>& options,
               const std::string& firstCommand = "true") {
        session = std::make_unique<Session>(name);
        ASSERT_TRUE(session->Ready());
        session->Run(firstCommand);
        game = std::make_unique<Game>(*session, options);
        window = GameWindowWithFocus(*session);
        ASSERT_FALSE(window.empty());
    }
    std::unique_ptr<Session> session;
    std::unique_ptr<Game> game;
    std::string window;
};

// Full screen with another window focused over it sleeps in the event wait like the window
// does, and Ctrl+Q still quits once it has the focus back.
TEST_F(Desktop, FullScreenPausesWhileAnotherWindowHasTheFocus) {
    ASSERT_NO_FATAL_FAILURE(Start("desktop-focus", {}));
    {
        OtherWindow other(*session);
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = desktop::ProcessorSeconds(game->Pid());
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const double used = desktop::ProcessorSeconds(game->Pid()) - before;
        EXPECT_LT(used, 0.3) << "processor seconds used in 3 s behind another window";
    }
    EXPECT_EQ(QuitWithControlQ(*session, window, *game), 0);
}

// The pointer comes in over the bottom edge: the cursor is drawn there. It leaves through that
// edge: the cursor goes with it instead of staying stuck at the edge.
TEST_F(Desktop, TheDrawnCursorLeavesTheWindowWithThePointer) {
    // The pointer waits outside where the window will be.
    ASSERT_NO_FATAL_FAILURE(Start("desktop-pointer", {"--window"}, "xdotool mousemove 1010 750"));
    session->Run("xdotool mousemove --window " + window + " 150 470");
    EXPECT_TRUE(WaitUntil([&] { return GrassChanged(session->Screenshot(window)) > 40; }, 30))
        << "no cursor where the pointer came in";
    // Just past the edge, as a hand moves it: the last position seen is half a cursor away.
    session->Run("xdotool mousemove --window " + window + " 150 482");
    EXPECT_TRUE(WaitUntil(
        [&] {
            const int changed = GrassChanged(session->Screenshot(window));
            return changed >= 0 && changed <= 8;
        },
        30))
        << "the cursor stayed at the edge the pointer left by";
    EXPECT_EQ(QuitWithControlQ(*session, window, *game), 0);
}

// A second copy stops with a line on the standard error stream and brings the first to the
// front; a test run beside it is not stopped; a copy that crashed leaves no lock behind.
TEST(SecondCopy, BringsTheFirstToTheFrontAndStops) {
    Session session("desktop-second-copy");
    ASSERT_TRUE(session.Ready());
    {
        Game first(session, {"--window"});
        const std::string window = GameWindowWithFocus(session);
        ASSERT_FALSE(window.empty());
        OtherWindow other(session);

        replay::WriteFile(session.Folder() + "/script.txt", "at 3 quit\n");
        const replay::RunResult scripted = replay::RunPikoro(
            {"--no-launcher", "--window", "--script", session.Folder() + "/script.txt"},
            session.Environment());
        EXPECT_EQ(scripted.status, 0) << scripted.errorOutput;
        EXPECT_EQ(scripted.errorOutput.find("already running"), std::string::npos);

        const replay::RunResult second =
            replay::RunPikoro({"--no-launcher", "--window"}, session.Environment(), 60);
        EXPECT_EQ(second.status, 0);
        EXPECT_NE(second.errorOutput.find("Pikoro is already running\n"), std::string::npos)
            << second.errorOutput;
        EXPECT_TRUE(WaitUntil([&] { return session.ActiveWindow() == window; }, 30))
            << "the running copy did not come to the front";
        std::istringstream windows(session.Run("xdotool search --name '^Pikoro$'"));
        int count = 0;
        for (std::string id; windows >> id;) {
            ++count;
        }
        EXPECT_EQ(count, 1);
        kill(first.Pid(), SIGKILL);
    }
    ASSERT_TRUE(
        WaitUntil([&] { return session.Run("xdotool search --name '^Pikoro$'").empty(); }, 30));
    Game third(session, {"--window"});
    const std::string window = GameWindowWithFocus(session);
    ASSERT_FALSE(window.empty()) << "the lock of the crashed copy stopped a new one";
    EXPECT_EQ(QuitWithControlQ(session, window, third), 0);
}

// Where a point of the 640 x 480 frame shows in a window of that size: the frame scaled with its
// aspect kept, in the middle.
void FrameToWindow(int width, int height, int frameX, int frameY, int* x, int* y) {
    const bool wide = static_cast<long>(width) * 480 > static_cast<long>(height) * 640;
    const int shownWidth = wide ? height * 640 / 480 : width;
    const int shownHeight = wide ? height : width * 480 / 640;
    *x = (width - shownWidth) / 2 + frameX * shownWidth / 640;
    *y = (height - shownHeight) / 2 + frameY * shownHeight / 480;
}

// True when the screenshot shows the frame scaled into the whole window: black bars where the
// aspect differs, the picture up to the frame's corners.
bool ShowsTheScaledFrame(const replay::Image& shot) {
    int left = 0, top = 0, right = 0, bottom = 0;
    FrameToWindow(shot.width, shot.height, 0, 0, &left, &top);
    FrameToWindow(shot.width, shot.height, 639, 479, &right, &bottom);
    const bool barsBlack = (left < 4 || IsBlack(shot, left / 2, shot.height / 2)) &&
                           (top < 4 || IsBlack(shot, shot.width / 2, top / 2));
    int grassX = 0, grassY = 0, starsX = 0, starsY = 0;
    FrameToWindow(shot.width, shot.height, 10, 470, &grassX, &grassY);
    FrameToWindow(shot.width, shot.height, 630, 250, &starsX, &starsY);
    return barsBlack && !IsBlack(shot, grassX, grassY) && !IsBlack(shot, starsX, starsY) &&
           right < shot.width && bottom < shot.height;
}

// True when the whole window of that size lies on the 1024 x 768 screen, so that every point of
// it can be clicked.
bool FitsOnTheScreen(const Session& session, const std::string& window, int width, int height) {
    const std::string info = session.Run("xwininfo -id " + window);
    const size_t atX = info.find("Absolute upper-left X:");
    const size_t atY = info.find("Absolute upper-left Y:");
    int x = -1, y = -1;
    if (atX == std::string::npos || atY == std::string::npos ||
        std::sscanf(info.c_str() + atX, "Absolute upper-left X: %d", &x) != 1 ||
        std::sscanf(info.c_str() + atY, "Absolute upper-left Y: %d", &y) != 1) {
        return false;
    }
    return x >= 0 && y >= 0 && x + width <= 1024 && y + height <= 768;
}

// A way to change the window's size, and the size that must not stay.
struct Resize {
    const char* name;
    const char* command; // WINDOW stands for the window's id
};

void PrintTo(const Resize& resize, std::ostream* out) { *out << resize.name; }

class WindowSize : public Desktop, public ::testing::WithParamInterface<Resize> {};

// Resized by hand, maximised, or made full screen by the window manager: the frame fills the
// window with its aspect kept, between black bars, and a click on the quit picture quits.
TEST_P(WindowSize, TheFrameIsScaledIntoTheWindowAndClicksLandOnThePictures) {
    ASSERT_NO_FATAL_FAILURE(Start(std::string("desktop-") + GetParam().name, {"--window"}));
    std::string command = GetParam().command;
    for (size_t at = command.find("WINDOW"); at != std::string::npos; at = command.find("WINDOW")) {
        command.replace(at, 6, window);
    }
    session->Run(command);
    replay::Image shot;
    EXPECT_TRUE(WaitUntil(
        [&] {
            shot = session->Screenshot(window);
            return shot.width > 640 && ShowsTheScaledFrame(shot) &&
                   FitsOnTheScreen(*session, window, shot.width, shot.height);
        },
        30))
        << "a " << shot.width << " x " << shot.height << " window without the scaled frame";
    // The middle of the quit picture (551..635 x 420..475 of the frame).
    int x = 0, y = 0;
    FrameToWindow(shot.width, shot.height, 593, 447, &x, &y);
    session->Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                 std::to_string(y) + " click 1");
    EXPECT_EQ(game->End().status, 0) << "the click did not reach the quit picture";
}

// The 640 x 480 part of the screenshot with its top-left corner at x, y.
replay::Image Part(const replay::Image& shot, int x, int y) {
    replay::Image part;
    if (x < 0 || y < 0 || x + 640 > shot.width || y + 480 > shot.height) {
        return part;
    }
    part.width = 640;
    part.height = 480;
    for (int row = 0; row < 480; ++row) {
        const auto from = shot.rgba.begin() + (static_cast<long>(y + row) * shot.width + x) * 4;
        part.rgba.insert(part.rgba.end(), from, from + 640 * 4);
    }
    return part;
}

// How many of the segments are of that many bytes.
int OfSize(const std::vector<replay::SharedMemorySegment>& segments, long bytes) {
    return static_cast<int>(
        std::count_if(segments.begin(), segments.end(),
                      [bytes](const replay::SharedMemorySegment& s) { return s.bytes == bytes; }));
}

// Resized again and again to sizes that show the frame at its own size between bars, which is
// put into the window through a shared-memory image of the window's size: each size shows the
// frame where it belongs, in one image of that size and none of the sizes before, the program's
// segments do not pile up, and none is left once it has quit.
TEST_F(Desktop, ResizingKeepsOneSharedImageAndQuittingLeavesNoSegment) {
    ASSERT_NO_FATAL_FAILURE(Start("desktop-shared-memory", {"--window"}));
    const int pid = game->Pid();
    std::vector<long> earlierImages;
    size_t first = 0;
    for (const auto& [width, height] :
         {std::pair{700, 480}, {640, 560}, {820, 480}, {640, 620}, {760, 480}, {700, 480}}) {
        session->Run("xdotool windowsize " + window + " " + std::to_string(width) + " " +
                     std::to_string(height));
        const long image = 4L * width * height;
        replay::Image shot;
        std::vector<replay::SharedMemorySegment> segments;
        int earlierLeft = 0;
        EXPECT_TRUE(WaitUntil(
            [&] {
                shot = session->Screenshot(window);
                segments = replay::SharedMemorySegmentsMadeBy(pid);
                earlierLeft = 0;
                for (long bytes : earlierImages) {
                    earlierLeft += bytes == image ? 0 : OfSize(segments, bytes);
                }
                const int grassChanged =
                    GrassChanged(Part(shot, (width - 640) / 2, (height - 480) / 2));
                return shot.width == width && shot.height == height && ShowsTheScaledFrame(shot) &&
                       grassChanged >= 0 && grassChanged <= 8 && OfSize(segments, image) == 1 &&
                       earlierLeft == 0;
            },
            30))
            << "at " << width << " x " << height << ": a " << shot.width << " x " << shot.height
            << " window, " << OfSize(segments, image) << " images of its size, " << earlierLeft
            << " of earlier sizes";
        first = first == 0 ? segments.size() : first;
        EXPECT_LE(segments.size(), first) << "segments at " << width << " x " << height;
        earlierImages.push_back(image);
    }
    EXPECT_EQ(QuitWithControlQ(*session, window, *game), 0);
    EXPECT_TRUE(WaitUntil([&] { return replay::SharedMemorySegmentsMadeBy(pid).empty(); }, 30))
        << replay::SharedMemorySegmentsMadeBy(pid).size() << " segments left after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, WindowSize,
    ::testing::Values(Resize{"resized", "xdotool windowmove WINDOW 0 0 windowsize WINDOW 1000 600"},
                      Resize{"maximised",
                             "wmctrl -i -r WINDOW -b add,maximized_vert,maximized_horz"},
                      Resize{"full-screen", "wmctrl -i -r WINDOW -b add,fullscreen"}),
    [](const ::testing::TestParamInfo<Resize>& info) {
        std::string name = info.param.name;
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

} // namespace

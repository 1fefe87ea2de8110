// The program in a real X session with a window manager, driven with xdotool: focus, the pointer
// leaving the window, a double-click, the sound waiting behind another window, a second copy, and
// a window resized or made full screen.
#include "Desktop.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"
#include "support/SharedMemorySegments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

namespace {
using desktop::OtherWindow;
using desktop::Session;
using desktop::WaitUntil;

// A copy of the program started on the session; killed at the end of the test if still running.
class Game {
  public:
    Game(const Session& session, const std::vector<std::string>& options,
         const std::map<std::string, std::string>& extraEnvironment = {}) {
        std::vector<std::string> args{"--no-launcher"};
        args.insert(args.end(), options.begin(), options.end());
        std::map<std::string, std::string> environment = session.Environment();
        for (const auto& [name, value] : extraEnvironment) {
            environment[name] = value; // over the session's own
        }
        run = replay::StartPikoro(args, environment);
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

// Ctrl+Q, once, to the focused game; its exit status.
int QuitWithControlQ(const Session& session, const std::string& window, Game& game) {
    EXPECT_TRUE(session.Focus(window));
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

bool IsBlack(const replay::Image& shot, int x, int y) { return (shot.Rgb(x, y) & 0xF0F0F0) == 0; }

// Each test: a session, and the game started on it with its window focused.
class Desktop : public ::testing::Test {
  protected:
    // Starts the session, runs the command on it, then starts the game with these options (and
    // environment variables) and waits for its focused window.
    void Start(const std::string& name, const std::vector<std::string>& options,
               const std::string& firstCommand = "true",
               const std::map<std::string, std::string>& environment = {}) {
        session = std::make_unique<Session>(name);
        ASSERT_TRUE(session->Ready());
        session->Run(firstCommand);
        game = std::make_unique<Game>(*session, options, environment);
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

// Bytes of the file so far; -1 when there is none.
long long FileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<long long>(size);
}

// The stereo samples from the first frame that is not silent on.
std::vector<int16_t> FromFirstSound(const replay::Wav& wav) {
    const auto first = std::find_if(wav.samples.begin(), wav.samples.end(),
                                    [](int16_t sample) { return sample != 0; });
    return std::vector<int16_t>(wav.samples.begin() + (first - wav.samples.begin()) / 2 * 2,
                                wav.samples.end());
}

// The samples up to the last frame that is not silent: the silent clock may mix one more block
// after the quit has stopped the music.
std::vector<int16_t> UpToLastSound(std::vector<int16_t> samples) {
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](int16_t sample) { return sample != 0; });
    samples.resize((samples.rend() - last + 1) / 2 * 2);
    return samples;
}

struct SoundCase {
    const char* name;
    const char* audioDriver; // "dummy" mixes through an SDL device; an unknown one on the clock
    bool windowed;
};

class DesktopSound : public Desktop, public ::testing::WithParamInterface<SoundCase> {};

// Behind another window the sound waits with the picture: the --audio-out file, which receives
// what is mixed, stops growing while another window has the focus and grows again once the game
// has it back, and what it holds is the menu's music as a deterministic run mixes it, no sample
// lost or repeated across the wait.
TEST_P(DesktopSound, TheMusicWaitsBehindAnotherWindowAndGoesOnWhereItWas) {
    const std::string name = "desktop-sound-" + std::string(GetParam().name);
    const std::string wavPath = replay::MakeWorkDir(name) + "/sound.wav";
    std::vector<std::string> options{"--audio-out", wavPath};
    if (GetParam().windowed) {
        options.push_back("--window");
    }
    ASSERT_NO_FATAL_FAILURE(
        Start(name, options, "true", {{"SDL_AUDIODRIVER", GetParam().audioDriver}}));
    constexpr long long kSecond = 44100 * 4;
    ASSERT_TRUE(WaitUntil([&] { return FileSize(wavPath) > kSecond; }, 60))
        << "no sound reached the file";
    long long waiting = 0;
    {
        OtherWindow other(*session);
        // The game sees the focus go within a few frames; a busy machine may take longer.
        const bool stopped = WaitUntil(
            [&] {
                const long long before = FileSize(wavPath);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                return FileSize(wavPath) == before;
            },
            60);
        EXPECT_TRUE(stopped) << "the sound went on behind another window";
        waiting = FileSize(wavPath);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        EXPECT_EQ(FileSize(wavPath), waiting) << "the sound went on behind another window";
    }
    ASSERT_TRUE(session->Focus(window));
    EXPECT_TRUE(WaitUntil([&] { return FileSize(wavPath) > waiting + kSecond; }, 60))
        << "the sound did not come back with the focus";
    ASSERT_EQ(QuitWithControlQ(*session, window, *game), 0);

    const replay::Wav heard = replay::LoadWav(wavPath);
    const int turns = static_cast<int>(heard.Frames() / replay::kFramesPerTurn) + 2;
    const std::vector<int16_t> music = UpToLastSound(FromFirstSound(heard));
    const std::vector<int16_t> plain =
        FromFirstSound(replay::PlayScript(name + "-plain", "", {}, turns).wav);
    ASSERT_GT(music.size() * sizeof(int16_t), static_cast<size_t>(kSecond));
    ASSERT_GE(plain.size(), music.size());
    const size_t same =
        std::mismatch(music.begin(), music.end(), plain.begin()).first - music.begin();
    EXPECT_EQ(same / 2, music.size() / 2)
        << "the music went astray at that frame; the wait began near frame " << waiting / 4;
}

INSTANTIATE_TEST_SUITE_P(Outputs, DesktopSound,
                         ::testing::Values(SoundCase{"DeviceInAWindow", "dummy", true},
                                           SoundCase{"ClockInFullScreen", "pikoro-no-such-driver",
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointer comes in over the bottom edge: the cursor is drawn there. It leaves through that
// edge: the cursor goes with it instead of staying stuck at the edge.
TEST_F(Desktop, TheDrawnCursorLeavesTheWindowWithThePointer) {
    // The pointer waits outside where the window will be.
    ASSERT_NO_FATAL_FAILURE(Start("desktop-pointer", {"--window"}, "xdotool mousemove 1010 750"));
    session->Run("xdotool mousemove --window " + window + " 150 470");
    EXPECT_TRUE(
        WaitUntil([&] { return desktop::MenuGrassChanged(session->Screenshot(window)) > 40; }, 30))
        << "no cursor where the pointer came in";
    // Just past the edge, as a hand moves it: the last position seen is half a cursor away.
    session->Run("xdotool mousemove --window " + window + " 150 482");
    EXPECT_TRUE(WaitUntil(
        [&] {
            const int changed = desktop::MenuGrassChanged(session->Screenshot(window));
            return changed >= 0 && changed <= 8;
        },
        30))
        << "the cursor stayed at the edge the pointer left by";
    EXPECT_EQ(QuitWithControlQ(*session, window, *game), 0);
}

// Pixels of the Morpion board's nine cells (262..558 x 92..388 of the frame) in the warm colours
// of the dog and the pig; the empty board shows only a few yellow stars there. -1 for a
// screenshot of the wrong size.
int WarmBoardPixels(const replay::Image& shot) {
    if (shot.width != 640 || shot.height != 480) {
        return -1;
    }
    int warm = 0;
    for (int y = 92; y < 388; ++y) {
        for (int x = 262; x < 558; ++x) {
            const uint32_t rgb = shot.Rgb(x, y);
            warm += static_cast<int>(rgb >> 16) > static_cast<int>(rgb & 255) + 60;
        }
    }
    return warm;
}

// A real double-click on the menu's Morpion picture, where its second press lands on the board's
// bottom-right cell, starts the game with the board empty and the pig waiting; back in the menu
// with Escape, a press on the door quits.
TEST_F(Desktop, ADoubleClickThatStartsMorpionIsOnePress) {
    ASSERT_NO_FATAL_FAILURE(Start("desktop-double-click", {"--window"}));
    const std::string inWindow = "xdotool mousemove --window " + window + " ";
    session->Run(inWindow + "600 60");
    ASSERT_TRUE(
        WaitUntil([&] { return desktop::MenuGrassChanged(session->Screenshot(window)) == 0; }, 30))
        << "no menu";
    session->Run(inWindow + "520 350 click --repeat 2 --delay 80 1");
    session->Run(inWindow + "600 60");
    // The menu's grass strip is the hill of Morpion's screen.
    ASSERT_TRUE(WaitUntil(
        [&] { return desktop::MenuGrassChanged(session->Screenshot(window)) > 1000; }, 30))
        << "Morpion did not start";
    // Time for a dog placed by the second press to show, and for the pig to answer it.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(WarmBoardPixels(session->Screenshot(window)), 0) << "an animal was placed";
    ASSERT_TRUE(session->Focus(window));
    session->Run("xdotool key Escape");
    ASSERT_TRUE(
        WaitUntil([&] { return desktop::MenuGrassChanged(session->Screenshot(window)) == 0; }, 30))
        << "Escape did not lead back to the menu";
    session->Run(inWindow + "593 447 click 1");
    EXPECT_EQ(game->End().status, 0) << "the press on the door did not quit";
}

// Waits until the window has shown two frames more (the star field turns every frame), so that
// what the program had been sent before the call has been acted on.
bool WaitForTwoFramesMore(const Session& session, const std::string& window) {
    replay::Image last = session.Screenshot(window);
    int framesMore = 0;
    return WaitUntil(
        [&] {
            replay::Image shot = session.Screenshot(window);
            if (shot.width == last.width && frames::CountDifferences(shot, last) > 0) {
                ++framesMore;
                last = std::move(shot);
            }
            return framesMore >= 2;
        },
        30);
}

// True when the screenshot shows the menu's grass strip, give or take the stars of the turning
// field that show through its edge (another screen covers it with its own pictures).
bool ShowsTheMenusGrass(const replay::Image& shot) {
    const int changed = desktop::MenuGrassChanged(shot);
    return changed >= 0 && changed <= 40;
}

// How kiosk mode is asked for: on the command line, or by the computer's administrator with a file
// "pikoro/kiosk" in a system configuration folder.
struct KioskCase {
    const char* name;
    bool onTheCommandLine;
};

class KioskDoor : public Desktop, public ::testing::WithParamInterface<KioskCase> {};

// In kiosk mode a real click on the door, where Morpion's picture lies under it, leaves the menu
// on screen and the program running; Ctrl+Q then quits.
TEST_P(KioskDoor, AClickOnTheDoorLeavesTheMenu) {
    const std::string system = replay::MakeWorkDir(std::string("kiosk-system-") + GetParam().name);
    std::vector<std::string> options{"--window"};
    if (GetParam().onTheCommandLine) {
        options.push_back("--kiosk");
    } else {
        std::filesystem::create_directories(system + "/pikoro");
        replay::WriteFile(system + "/pikoro/kiosk", "");
    }
    ASSERT_NO_FATAL_FAILURE(Start(std::string("desktop-kiosk-") + GetParam().name, options, "true",
                                  {{"XDG_CONFIG_DIRS", system}}));
    session->Run("xdotool mousemove --window " + window + " 560 425");
    ASSERT_TRUE(WaitUntil([&] { return ShowsTheMenusGrass(session->Screenshot(window)); }, 30))
        << "no menu";
    session->Run("xdotool click 1");
    ASSERT_TRUE(WaitForTwoFramesMore(*session, window)) << "the window stopped drawing";
    const replay::Image shot = session->Screenshot(window);
    EXPECT_TRUE(ShowsTheMenusGrass(shot))
        << desktop::MenuGrassChanged(shot) << " pixels of the grass changed";
    EXPECT_TRUE(desktop::IsAlive(game->Pid()));
    EXPECT_EQ(QuitWithControlQ(*session, window, *game), 0);
}

INSTANTIATE_TEST_SUITE_P(Asked, KioskDoor,
                         ::testing::Values(KioskCase{"OnTheCommandLine", true},
                                           KioskCase{"ByTheComputer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
                    desktop::MenuGrassChanged(Part(shot, (width - 640) / 2, (height - 480) / 2));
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

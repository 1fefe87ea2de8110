// The software renderer draws the 640 x 480 frame on the program's own thread, with no drawing
// threads, unless the user asks for a number with LP_NUM_THREADS; full screen too, where the frame
// is enlarged on the processor. The program's drawing threads are counted by their names.
#include "support/Replay.h"

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Threads of the process whose name starts with "llvmpipe-".
int DrawingThreads(int pid) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task";
    int count = 0;
    if (DIR* tasks = opendir(folder.c_str())) {
        while (dirent* task = readdir(tasks)) {
            std::ifstream comm(folder + "/" + task->d_name + "/comm");
            std::string name;
            count += std::getline(comm, name) && name.rfind("llvmpipe-", 0) == 0;
        }
        closedir(tasks);
    }
    return count;
}

// The drawing threads of a run (headless in a window unless env says otherwise) once its menu is
// drawn, with the extra environment.
int DrawingThreadsWith(const std::string& name, const std::map<std::string, std::string>& env,
                       bool windowed = true) {
    const std::string dir = replay::MakeWorkDir("renderer-threads-" + name);
    replay::WriteFile(dir + "/script.txt", "at 5 capture " + dir + "/drawn.png\nat 1000000 quit\n");
    std::vector<std::string> args{"--no-launcher", "--deterministic", "--script",
                                  dir + "/script.txt"};
    if (windowed) {
        args.push_back("--window");
    }
    const replay::Started run = replay::StartPikoro(args, env);
    const int threads =
        replay::WaitForFileOf(run, dir + "/drawn.png") ? DrawingThreads(run.pid) : -1;
    kill(run.pid, SIGKILL);
    replay::WaitForPikoro(run);
    return threads;
}

TEST(RendererThreads, AWindowIsDrawnOnTheProgramsThreadUnlessTheUserSetsANumber) {
    unsetenv("LP_NUM_THREADS");
    const int asked = DrawingThreadsWith("user", {{"LP_NUM_THREADS", "3"}});
    if (asked == 0) {
        GTEST_SKIP() << "the GL driver is not Mesa's llvmpipe";
    }
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(DrawingThreadsWith("chosen", {}), 0);
}

// Full screen on a software renderer the frame is enlarged on the processor at any scale, so the
// renderer draws 640 x 480 only, on the program's own thread: doubled at 1280 x 1024, filtered at
// 1920 x 1080.
TEST(RendererThreads, FullScreenIsDrawnOnTheProgramsThreadWhereTheFrameIsEnlargedOnTheProcessor) {
    unsetenv("LP_NUM_THREADS");
    if (DrawingThreadsWith("probe", {{"LP_NUM_THREADS", "2"}}) == 0) {
        GTEST_SKIP() << "the GL driver is not Mesa's llvmpipe";
    }
    // Both servers run side by side, so that the second cannot start on the display the first is
    // still leaving.
    replay::XServer doubled("1280x1024x24");
    replay::XServer scaled("1920x1080x24");
    ASSERT_FALSE(doubled.Display().empty()) << "Xvfb did not start";
    ASSERT_FALSE(scaled.Display().empty()) << "Xvfb did not start";
    EXPECT_EQ(DrawingThreadsWith("full-doubled",
                                 {{"DISPLAY", doubled.Display()}, {"SDL_VIDEODRIVER", "x11"}},
                                 false),
              0);
    EXPECT_EQ(DrawingThreadsWith("full-scaled",
                                 {{"DISPLAY", scaled.Display()}, {"SDL_VIDEODRIVER", "x11"}},
                                 false),
              0);
}

} // namespace

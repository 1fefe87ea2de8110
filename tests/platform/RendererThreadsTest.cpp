// The software renderer draws a window's frames on one thread unless the user asks for another
// number with LP_NUM_THREADS: the program's drawing threads are counted by their names.
#include "support/Replay.h"

#include <csignal>
#include <dirent.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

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

// The drawing threads of a headless run once its menu is drawn, with the extra environment.
int DrawingThreadsWith(const std::string& name, const std::map<std::string, std::string>& env) {
    const std::string dir = replay::MakeWorkDir("renderer-threads-" + name);
    replay::WriteFile(dir + "/script.txt", "at 5 capture " + dir + "/drawn.png\nat 1000000 quit\n");
    const replay::Started run = replay::StartPikoro(
        {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"}, env);
    const int threads =
        replay::WaitForFileOf(run, dir + "/drawn.png") ? DrawingThreads(run.pid) : -1;
    kill(run.pid, SIGKILL);
    replay::WaitForPikoro(run);
    return threads;
}

TEST(RendererThreads, AWindowIsDrawnOnOneThreadUnlessTheUserSetsANumber) {
    unsetenv("LP_NUM_THREADS");
    const int chosen = DrawingThreadsWith("chosen", {});
    if (chosen == 0) {
        GTEST_SKIP() << "the GL driver is not Mesa's llvmpipe";
    }
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(DrawingThreadsWith("user", {{"LP_NUM_THREADS", "3"}}), 3);
}

} // namespace

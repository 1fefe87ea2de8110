// Failures at start-up say so: exit statuses, one line on the standard error stream for each
// alert and for a missing sound device, and an open alert that SIGTERM and SIGINT still end.
#include "Desktop.h"
#include "platform/Message.h"
#include "support/Replay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

// The box's body holds both texts: the window manager cuts a long title.
TEST(Alert, ShowsBothTextsInItsBodyAndOneLineOnTheStandardErrorStream) {
    const char* title = "Impossible to load graphic file : /home/child/pikoro/data/gfx/w.tga";
    EXPECT_EQ(MessageBody("erreur", title), std::string(title) + "\n\nerreur");
    EXPECT_EQ(MessageLine("two\nlines", "title"), "pikoro: title: two lines");
}

// A copy of the program in a folder of its own, with or without an empty data folder.
std::string CopyOfTheProgram(const std::string& dir, bool withEmptyDataFolder) {
    const std::string copy = dir + "/pikoro";
    replay::Output("cp '" + std::string(PIKORO_BUILD_DIR) + "/pikoro' '" + copy + "'" +
                   (withEmptyDataFolder ? " && mkdir '" + dir + "/data'" : ""));
    return copy;
}

// The data folder is there but the cursor picture is not: its message, then status 1.
TEST(StartUpFailure, WithoutTheCursorPictureItExits1) {
    const std::string dir = replay::MakeWorkDir("no-cursor-picture");
    const std::string copy = CopyOfTheProgram(dir, true);
    replay::WriteFile(dir + "/script.txt", "at 5 quit\n");
    const replay::RunResult run = replay::RunProgram(
        copy, {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.errorOutput.find("Impossible to load graphic file : " + dir + "/data/gfx/arrow.tga"),
        std::string::npos)
        << run.errorOutput;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Without a sound device the game plays silently and says so once.
TEST(StartUpFailure, WithoutASoundDeviceItSaysSoOnce) {
    const std::string dir = replay::MakeWorkDir("no-sound-device-said");
    replay::WriteFile(dir + "/script.txt", "at 30 quit\n");
    const replay::RunResult run =
        replay::RunPikoro({"--no-launcher", "--window", "--script", dir + "/script.txt"},
                          {{"SDL_AUDIODRIVER", "pikoro-no-such-driver"}});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_EQ(Count(run.errorOutput, "pikoro: no sound device could be opened"), 1u)
        << run.errorOutput;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AlertInterrupted : public ::testing::TestWithParam<int> {};

// The missing data folder's alert, open on a real display: its line is on the standard error
// stream at once, and SIGTERM or SIGINT end the program and take the box away.
TEST_P(AlertInterrupted, BySignalEndsTheProgramAndTheBox) {
    desktop::Session session("alert-signal-" + std::to_string(GetParam()));
    ASSERT_TRUE(session.Ready());
    const std::string copy = CopyOfTheProgram(session.Folder(), false);
    const replay::Started run =
        replay::StartProgram(copy, {"--no-launcher", "--window"}, session.Environment());
    const std::string line =
        "pikoro: Impossible to start game: The data folder was not found: " + session.Folder() +
        "/data\n";
    EXPECT_TRUE(desktop::WaitUntil([&] { return ReadAll(run.errorPath) == line; }, 30))
        << ReadAll(run.errorPath);
    const auto alertShown = [&] { return session.HasWindowNaming("\"Impossible to start game\""); };
    EXPECT_TRUE(desktop::WaitUntil(alertShown, 30)) << "no alert";
    kill(run.pid, GetParam());
    int status = 0;
    EXPECT_TRUE(
        desktop::WaitUntil([&] { return waitpid(run.pid, &status, WNOHANG) == run.pid; }, 30))
        << "still running with the alert open";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam());
    EXPECT_TRUE(desktop::WaitUntil([&] { return !alertShown(); }, 30)) << "the alert stayed open";
    replay::WaitForPikoro(run, 10);
}

INSTANTIATE_TEST_SUITE_P(Signals, AlertInterrupted, ::testing::Values(SIGTERM, SIGINT));

} // namespace

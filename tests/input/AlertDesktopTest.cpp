// The alert of a missing picture on a real desktop: answered, the game carries on as before; the
// program ended while it is open, nothing of the box stays on the screen or holds the lock.
#include "Desktop.h"
#include "support/Replay.h"
#include "support/ScratchData.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using desktop::Session;
using desktop::WaitUntil;

// A copy of the program beside a data folder that lacks one file, started on the session.
class BrokenCopy {
  public:
    BrokenCopy(const Session& session, const std::string& name, const std::string& missing)
        : data(name) {
        EXPECT_TRUE(data.Break(missing, scratch::Damage::Missing)) << missing;
        missingPath = data.Base() + "/" + missing;
        const std::string program = data.Base() + "/pikoro";
        std::filesystem::copy_file(std::string(PIKORO_BUILD_DIR) + "/pikoro", program,
                                   std::filesystem::copy_options::overwrite_existing);
        run = replay::StartProgram(program, {"--no-launcher", "--window"}, session.Environment());
    }
    ~BrokenCopy() {
        if (!ended) {
            kill(run.pid, SIGKILL);
            replay::WaitForPikoro(run, 30);
        }
    }
    BrokenCopy(const BrokenCopy&) = delete;
    BrokenCopy& operator=(const BrokenCopy&) = delete;
    // Waits for the end; its status and what it wrote on the standard error stream.
    replay::RunResult End() {
        ended = true;
        return replay::WaitForPikoro(run, 60);
    }
    const replay::Started& Process() const { return run; }
    // The absolute path of the missing file, as the alert names it.
    const std::string& MissingPath() const { return missingPath; }

  private:
    scratch::ScratchData data;
    std::string missingPath;
    replay::Started run;
    bool ended = false;
};

// A press on a point of the 640 x 480 window.
void Press(const Session& session, const std::string& window, int x, int y) {
    session.Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                std::to_string(y) + " click 1");
}

// Waits until the window shows the menu's grass strip (the pointer kept off it).
bool ShowsTheMenu(const Session& session, const std::string& window) {
    return WaitUntil(
        [&] {
            const int changed = desktop::MenuGrassChanged(session.Screenshot(window));
            return changed >= 0 && changed <= 8;
        },
        60);
}

// Waits until two screenshots in a row differ: the game has come back to its frames (the menu's
// stars turn, Memory's background too). SDL takes a press that it reads within a moment of the
// window getting the focus for the click that gave it; after this a press counts.
bool DrawsNewFrames(const Session& session, const std::string& window) {
    replay::Image before = session.Screenshot(window);
    return WaitUntil(
        [&] {
            const replay::Image now = session.Screenshot(window);
            const bool changed = now.width == 640 && before.width == 640 && now.rgba != before.rgba;
            before = now;
            return changed;
        },
        60);
}

// The middle of the menu's pictures: Memory, and the quit door.
constexpr int kMemoryX = 312, kMemoryY = 221, kDoorX = 593, kDoorY = 447;

// A missing file whose alert opens with the game window on the screen.
struct MissingFile {
    const char* name;
    const char* path;     // relative to the base, as ScratchData takes it
    bool pressMemory;     // the alert opens when Memory starts, else as the menu opens
    bool memoryCarriesOn; // after the alert Memory plays on (Escape leads to the menu)
};

void PrintTo(const MissingFile& file, std::ostream* out) { *out << file.name; }

class AlertAnswered : public ::testing::TestWithParam<MissingFile> {};

// Return on the box closes it, the program goes on where it was, and the door in the menu then
// quits with status 0.
TEST_P(AlertAnswered, TheGameCarriesOnAndQuitsByTheDoor) {
    const MissingFile& file = GetParam();
    Session session(std::string("alert-answered-") + file.name);
    ASSERT_TRUE(session.Ready());
    BrokenCopy game(session, std::string("alert-answered-") + file.name, file.path);
    const std::string window = session.WaitForWindow("^Pikoro$");
    ASSERT_FALSE(window.empty()) << "no game window";
    if (file.pressMemory) {
        ASSERT_TRUE(ShowsTheMenu(session, window)) << "no menu";
        Press(session, window, kMemoryX, kMemoryY);
    }
    const std::string alert = session.WaitForWindowNaming(game.MissingPath());
    ASSERT_FALSE(alert.empty()) << "no alert";
    ASSERT_TRUE(session.Focus(alert));
    session.Run("xdotool key Return");
    EXPECT_TRUE(WaitUntil([&] { return !session.HasWindowNaming(game.MissingPath()); }, 30))
        << "the alert stayed open";
    EXPECT_TRUE(session.Focus(window));
    EXPECT_TRUE(DrawsNewFrames(session, window)) << "the game stopped after the alert";
    if (file.memoryCarriesOn) {
        EXPECT_GT(desktop::MenuGrassChanged(session.Screenshot(window)), 40)
            << "Memory is not playing";
        session.Run("xdotool key Escape");
    }
    if (file.pressMemory) {
        EXPECT_TRUE(ShowsTheMenu(session, window)) << "no menu after the alert";
    }
    EXPECT_TRUE(desktop::IsAlive(game.Process().pid)) << "the answer ended the program";
    // SDL drops a click read within moments of the window taking the focus: press again until
    // the door is seen.
    for (int press = 0; press < 5 && desktop::IsAlive(game.Process().pid); ++press) {
        Press(session, window, kDoorX, kDoorY);
        WaitUntil([&] { return !desktop::IsAlive(game.Process().pid); }, 10);
    }
    const replay::RunResult result = game.End();
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_NE(result.errorOutput.find(
                  "pikoro: Impossible to load graphic file : " + game.MissingPath() + ": "),
              std::string::npos)
        << result.errorOutput;
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, AlertAnswered,
    ::testing::Values(MissingFile{"memorybackground", "data/gfx/memory/back.tga", true, false},
                      MissingFile{"memorylogo", "data/gfx/memory/logo.tga", true, true},
                      MissingFile{"menupictures", "data/gfx/maingames.tga", false, false}),
    [](const ::testing::TestParamInfo<MissingFile>& info) { return info.param.name; });

// Kills what is left of a process group at the end of a test, so that a failed run leaves
// nothing on the machine; never the group of the test itself.
struct GroupEnder {
    int group;
    ~GroupEnder() {
        if (group > 0 && group != getpgrp()) {
            kill(-group, SIGKILL);
        }
    }
};

class AlertLeftOpen : public ::testing::TestWithParam<int> {};

// The program ends by a signal with the alert open: every process of the box ends too, the alert
// and the game window leave the screen, and a new start on the same runtime folder plays.
TEST_P(AlertLeftOpen, WhenTheProgramDiesNothingOfTheBoxStays) {
    const int signalNumber = GetParam();
    Session session("alert-left-open-" + std::to_string(signalNumber));
    ASSERT_TRUE(session.Ready());
    BrokenCopy game(session, "alert-left-open-" + std::to_string(signalNumber),
                    "data/gfx/maingames.tga");
    ASSERT_FALSE(session.WaitForWindowNaming(game.MissingPath()).empty()) << "no alert";
    const std::vector<int> box = desktop::LiveChildren(game.Process().pid);
    ASSERT_EQ(box.size(), 1u) << "one process shows the box";
    const GroupEnder boxGroup{getpgid(box[0])};
    ASSERT_GT(boxGroup.group, 0);
    ASSERT_NE(boxGroup.group, getpgrp()) << "the box has a process group of its own";
    kill(game.Process().pid, signalNumber);
    int status = 0;
    EXPECT_TRUE(WaitUntil(
        [&] { return waitpid(game.Process().pid, &status, WNOHANG) == game.Process().pid; }, 30));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber);
    game.End();
    EXPECT_TRUE(WaitUntil([&] { return desktop::LiveMembersOfGroup(boxGroup.group).empty(); }, 30))
        << "a process of the box stayed";
    EXPECT_TRUE(WaitUntil([&] { return !session.HasWindowNaming(game.MissingPath()); }, 30))
        << "the alert stayed open";
    EXPECT_TRUE(
        WaitUntil([&] { return session.Run("xdotool search --name '^Pikoro$'").empty(); }, 30))
        << "the game window stayed";

    replay::Started again =
        replay::StartPikoro({"--no-launcher", "--window"}, session.Environment());
    const std::string window = session.WaitForWindow("^Pikoro$");
    EXPECT_FALSE(window.empty()) << "a new start did not play";
    if (!window.empty() && ShowsTheMenu(session, window)) {
        Press(session, window, kDoorX, kDoorY);
    } else {
        kill(again.pid, SIGKILL);
    }
    const replay::RunResult result = replay::WaitForPikoro(again, 60);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find("already running"), std::string::npos) << result.errorOutput;
}

INSTANTIATE_TEST_SUITE_P(Signals, AlertLeftOpen,
                         ::testing::Values(SIGHUP, SIGPIPE, SIGQUIT, SIGKILL),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// The box process takes its arguments only from the program: without the three texts, or from
// another parent, it says so and shows nothing.
TEST(AlertBoxProcess, RefusesArgumentsThatTheProgramDidNotGive) {
    const std::string notItsParent = std::to_string(getppid());
    const std::vector<std::vector<std::string>> refused = {{},
                                                           {"1", "title", "body"},
                                                           {"12x", "title", "body"},
                                                           {notItsParent, "title", "body"},
                                                           {std::to_string(getpid()), "title"}};
    for (const std::vector<std::string>& arguments : refused) {
        std::vector<std::string> args = {"--message-box-process"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        const replay::RunResult run = replay::RunPikoro(args);
        EXPECT_EQ(run.status, 2) << args.size();
        EXPECT_EQ(run.errorOutput, "pikoro: --message-box-process is for the program's own use\n");
    }
}

// Started by hand in another program's process group, the box process ends its own group only:
// SIGHUP takes the box away and leaves the program that started it (this test) running.
TEST(AlertBoxProcess, StartedByHandItEndsNoOtherProcess) {
    Session session("alert-box-by-hand");
    ASSERT_TRUE(session.Ready());
    replay::Started box = replay::StartPikoro(
        {"--message-box-process", std::to_string(getpid()), "Shown by hand", "body"},
        session.Environment());
    const GroupEnder boxGroup{box.pid};
    ASSERT_FALSE(session.WaitForWindowNaming("\"Shown by hand\"").empty()) << "no box";
    EXPECT_EQ(getpgid(box.pid), box.pid) << "the box is not in a group of its own";
    kill(box.pid, SIGHUP);
    EXPECT_TRUE(WaitUntil([&] { return !session.HasWindowNaming("\"Shown by hand\""); }, 30))
        << "the box stayed";
    EXPECT_EQ(replay::WaitForPikoro(box, 30).status, -1) << "the box process ended by a signal";
}

} // namespace

// The launcher in a real X session with a window manager: a second copy brings it to the front
// from behind another program's window, and a window destroyed by another program ends the
// program and frees the lock.
#include "LauncherDriver.h"
#include "input/Desktop.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using launcher::ProgramCopy;
using launcher::Window;

constexpr const char* kEnglishTitle = "Pikoro: ready to play?";

// The copy's environment on the session, with the session's runtime folder: every run of the
// test shares one lock.
std::map<std::string, std::string> SessionEnvironment(const desktop::Session& session,
                                                      const ProgramCopy& copy) {
    const std::map<std::string, std::string> own = session.Environment();
    std::map<std::string, std::string> environment = copy.Environment(own.at("DISPLAY"));
    environment["XDG_RUNTIME_DIR"] = own.at("XDG_RUNTIME_DIR");
    return environment;
}

// Ctrl+Q to the launcher, the Quit command; how the program ended.
replay::RunResult QuitTheLauncher(const desktop::Session& session, const replay::Started& run,
                                  const Window& dialog) {
    launcher::SendKeys(session.Environment().at("DISPLAY"), dialog, "ctrl+q");
    replay::RunResult result;
    EXPECT_TRUE(launcher::EndsWithin(run, 30, &result)) << "Ctrl+Q did not end the launcher";
    return result;
}

TEST(LauncherOnTheDesktop, ASecondCopyBringsTheLauncherToTheFrontAndStops) {
    desktop::Session session("launcher-second-copy");
    ASSERT_TRUE(session.Ready());
    const std::string display = session.Environment().at("DISPLAY");
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-second-copy");
    const auto environment = SessionEnvironment(session, copy);
    const replay::Started first = replay::StartProgram(copy.program, {}, environment);
    const Window dialog = launcher::WaitForWindow(display, first.pid, kEnglishTitle, 60);
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    {
        // A window over the whole screen takes the focus from the launcher.
        desktop::OtherWindow other(session, "1024x768+0+0");
        ASSERT_EQ(session.ActiveWindow(), other.Id());
        const replay::RunResult second =
            replay::WaitForPikoro(replay::StartProgram(copy.program, {}, environment), 60);
        EXPECT_EQ(second.status, 0);
        EXPECT_NE(second.errorOutput.find("Pikoro is already running\n"), std::string::npos)
            << second.errorOutput;
        EXPECT_TRUE(desktop::WaitUntil([&] { return session.ActiveWindow() == dialog.id; }, 30))
            << "the launcher stayed behind the other window";
    }
    EXPECT_EQ(QuitTheLauncher(session, first, dialog).status, 0);
}

// Another account made the lock in a shared runtime folder and holds it: the launcher still
// shows, the file stays theirs and as it was, and the lock in the user's own temporary folder
// still turns a second copy away, bringing the launcher to the front.
TEST(LauncherOnTheDesktop, ALockOfAnotherUserInASharedRuntimeFolderStopsNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only a test run as root can make a lock of another user";
    }
    desktop::Session session("launcher-shared-runtime");
    ASSERT_TRUE(session.Ready());
    const std::string display = session.Environment().at("DISPLAY");
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-shared-runtime");
    auto environment = SessionEnvironment(session, copy);
    const fs::path shared = fs::path(copy.dir) / "shared", temporary = fs::path(copy.dir) / "tmp";
    for (const fs::path& folder : {shared, temporary}) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
    }
    environment["XDG_RUNTIME_DIR"] = shared.string();
    environment["TMPDIR"] = temporary.string();
    const fs::path theirs = shared / "pikoro.lock";
    replay::WriteFile(theirs.string(), "1\n");
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    const int held = open(theirs.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    const replay::Started first = replay::StartProgram(copy.program, {}, environment);
    const Window dialog = launcher::WaitForWindow(display, first.pid, kEnglishTitle, 60);
    EXPECT_TRUE(dialog.Found()) << "the other user's lock stopped the start";
    if (dialog.Found()) {
        desktop::OtherWindow other(session, "1024x768+0+0");
        const replay::RunResult second =
            replay::WaitForPikoro(replay::StartProgram(copy.program, {}, environment), 60);
        EXPECT_NE(second.errorOutput.find("Pikoro is already running\n"), std::string::npos)
            << second.errorOutput;
        EXPECT_TRUE(desktop::WaitUntil([&] { return session.ActiveWindow() == dialog.id; }, 30))
            << "the launcher stayed behind the other window";
        EXPECT_EQ(QuitTheLauncher(session, first, dialog).status, 0);
    } else {
        kill(first.pid, SIGKILL);
        replay::WaitForPikoro(first, 30);
    }
    close(held);
    std::ifstream in(theirs);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1\n");
    struct stat info {};
    ASSERT_EQ(stat(theirs.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
}

struct DestroyCase {
    const char* name;
    const char* command; // xdotool's, given the launcher window
    const char* says;    // on the standard error stream (nothing of ours when GTK ends it)
};

void PrintTo(const DestroyCase& c, std::ostream* out) { *out << c.name; }

class LauncherDestroyed : public ::testing::TestWithParam<DestroyCase> {};

TEST_P(LauncherDestroyed, TheProgramEndsWithStatus1AndTheNextStartIsNotRefused) {
    const DestroyCase& c = GetParam();
    desktop::Session session(std::string("launcher-destroyed-") + c.name);
    ASSERT_TRUE(session.Ready());
    const std::string display = session.Environment().at("DISPLAY");
    const ProgramCopy copy = launcher::MakeProgramCopy(std::string("launcher-destroyed-") + c.name);
    const auto environment = SessionEnvironment(session, copy);
    const replay::Started run = replay::StartProgram(copy.program, {}, environment);
    const Window dialog = launcher::WaitForWindow(display, run.pid, kEnglishTitle, 60);
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    session.Run(std::string("xdotool ") + c.command + " " + dialog.id);
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 30, &result))
        << "the program lived on without its window";
    EXPECT_EQ(result.status, 1) << result.errorOutput;
    if (*c.says) {
        EXPECT_NE(result.errorOutput.find(c.says), std::string::npos) << result.errorOutput;
    }

    const replay::Started next = replay::StartProgram(copy.program, {}, environment);
    const Window shown = launcher::WaitForWindow(display, next.pid, kEnglishTitle, 60);
    ASSERT_TRUE(shown.Found()) << "the next start showed no launcher";
    EXPECT_EQ(QuitTheLauncher(session, next, shown).status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, LauncherDestroyed,
    ::testing::Values(
        // The X window destroyed: GTK is told, and the window is gone from under the program.
        DestroyCase{"WindowDestroyed", "windowclose",
                    "pikoro: the launcher window was destroyed by another program"},
        // The program's connection to the display cut (what xkill does): GTK ends the process.
        DestroyCase{"ConnectionCut", "windowkill", ""}),
    [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });
} // namespace

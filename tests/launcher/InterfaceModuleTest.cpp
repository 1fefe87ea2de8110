// The launcher window's module (pikoro-interface.so, the only part that links GTK): mapped only by
// a run that shows the launcher, and a module missing or broken beside the program is said
// plainly, never taken from the current folder or the library search path instead.
#include "LauncherDriver.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {
constexpr const char* kEnglishTitle = "Pikoro: ready to play?";

// What the process has mapped now (its /proc/PID/maps).
std::string MappedFiles(int pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::ostringstream text;
    text << maps.rdbuf();
    return text.str();
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(InterfaceModule, OnlyARunThatShowsTheLauncherMapsGtk) {
    // Past the launcher (scripted, --no-launcher), with the module beside the program: the menu
    // is up, and neither the module nor GTK is in the process.
    const std::string dir = replay::MakeWorkDir("interface-module-unmapped");
    const std::string shown = dir + "/menu.png";
    replay::WriteFile(dir + "/script.txt", "at 5 capture " + shown + "\nat 100000 quit\n");
    const replay::Started played = replay::StartPikoro(
        {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"});
    ASSERT_TRUE(replay::WaitForFileOf(played, shown)) << "the menu never came";
    const std::string playedMaps = MappedFiles(played.pid);
    replay::WaitForPikoro(played, 0); // ends it
    EXPECT_TRUE(Has(playedMaps, "libSDL2")) << playedMaps;
    for (const char* library : {"pikoro-interface.so", "libgtk-3.so", "libgdk-3.so"}) {
        EXPECT_FALSE(Has(playedMaps, library)) << library << " is mapped";
    }

    // The launcher shown: its module and GTK are.
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const launcher::ProgramCopy copy = launcher::MakeProgramCopy("interface-module-mapped");
    const replay::Started run =
        replay::StartProgram(copy.program, {}, copy.Environment(x.Display()));
    ASSERT_TRUE(launcher::WaitForWindow(x.Display(), run.pid, kEnglishTitle).Found())
        << "no launcher window";
    const std::string launcherMaps = MappedFiles(run.pid);
    replay::WaitForPikoro(run, 0);
    for (const char* library : {"pikoro-interface.so", "libgtk-3.so"}) {
        EXPECT_TRUE(Has(launcherMaps, library)) << library << " is not mapped";
    }
}

struct ModuleCase {
    const char* name;
    const char* moduleText; // written beside the program as its module; null: none there
};

void PrintTo(const ModuleCase& c, std::ostream* out) { *out << c.name; }

class InterfaceModuleMissing : public ::testing::TestWithParam<ModuleCase> {};

// A working module waits in the current folder and on the library search path: neither is
// looked at, the launcher says what is wrong and the program ends with status 1.
TEST_P(InterfaceModuleMissing, TheLauncherSaysWhyAndTheProgramExits1) {
    const ModuleCase& c = GetParam();
    const launcher::ProgramCopy copy =
        launcher::MakeProgramCopy(std::string("interface-module-") + c.name, true, false);
    const std::string module = copy.dir + "/pikoro-interface.so";
    if (c.moduleText != nullptr) {
        replay::WriteFile(module, c.moduleText);
    }
    auto environment = copy.Environment("");
    environment["SDL_VIDEODRIVER"] = "offscreen"; // no box can show: the message goes to stderr
    environment["WAYLAND_DISPLAY"] = "";
    environment["LD_LIBRARY_PATH"] = PIKORO_BUILD_DIR;
    const std::string testFolder = std::filesystem::current_path();
    ASSERT_EQ(chdir(PIKORO_BUILD_DIR), 0);
    const replay::Started run = replay::StartProgram(copy.program, {}, environment);
    ASSERT_EQ(chdir(testFolder.c_str()), 0);
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "the program hangs";
    EXPECT_EQ(result.status, 1) << result.errorOutput;
    EXPECT_TRUE(Has(result.errorOutput,
                    "The launcher window cannot be shown: " + copy.dataDir + "/launcher.ui: "))
        << result.errorOutput;
    // The loader's own words, in full: the file it tried and why it did not load.
    const std::string tried = c.moduleText
                                  ? module
                                  : std::filesystem::path(copy.dir).parent_path().string() +
                                        "/lib/pikoro/pikoro-interface.so";
    const std::string why = c.moduleText ? ": " : ": cannot open shared object file";
    EXPECT_TRUE(Has(result.errorOutput,
                    "pikoro: the launcher window's module cannot be loaded: " + tried + why))
        << result.errorOutput;
}

INSTANTIATE_TEST_SUITE_P(Launcher, InterfaceModuleMissing,
                         ::testing::Values(ModuleCase{"Missing", nullptr},
                                           ModuleCase{"NotALibrary", "not a library\n"}),
                         [](const ::testing::TestParamInfo<ModuleCase>& info) {
                             return std::string(info.param.name);
                         });
} // namespace

// Without /proc the program finds its folder from the name it was started by, never from the
// folder it was started in.
#include "support/Replay.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {
struct StartedAs {
    const char* label;
    // The name given as argv[0]: "absolute", "relative" (from the folder the program is started
    // in) or a bare name looked up through PATH, which holds the build folder.
    const char* commandName;
    int status;
};

void PrintTo(const StartedAs& c, std::ostream* out) { *out << c.label; }

class WithoutProc : public ::testing::TestWithParam<StartedAs> {};

// Run from a folder holding an empty decoy "data" folder, in a mount namespace where /proc is
// unmounted (root only).
TEST_P(WithoutProc, TheDataComesFromTheProgramsFolderNeverFromTheCurrentOne) {
#ifdef PIKORO_SANITIZED_BUILD
    GTEST_SKIP() << "a sanitized program reads /proc/self/maps as it starts";
#endif
    if (replay::Output("unshare --mount --fork true 2>/dev/null && echo yes") != "yes\n") {
        GTEST_SKIP() << "no mount namespace can be made here (it needs root)";
    }
    const std::string build = PIKORO_BUILD_DIR;
    const std::string decoy = replay::MakeWorkDir(std::string("without-proc-") + GetParam().label);
    std::filesystem::create_directories(decoy + "/data");
    replay::WriteFile(decoy + "/script.txt",
                      "at 0 mouse 60 350\nat 26 capture menu.png\nat 27 quit\n");
    std::string name = GetParam().commandName;
    if (name == "absolute") {
        name = build + "/pikoro";
    } else if (name == "relative") {
        name = std::filesystem::relative(build + "/pikoro", decoy).string();
    }
    const std::string inside =
        "umount -l /proc && test ! -e /proc/self/exe && echo no-proc && cd '" + decoy +
        "' && PATH='" + build + ":/usr/bin:/bin' XDG_RUNTIME_DIR='" + decoy +
        "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec -a '" + name + "' '" + build +
        "/pikoro' --no-launcher --window --deterministic --script script.txt";
    const std::string run =
        replay::Output("unshare --mount --fork bash -c \"" + inside + "\" 2>&1; echo status=$?");
    ASSERT_EQ(run.rfind("no-proc\n", 0), 0u) << "/proc was still there: " << run;
    EXPECT_NE(run.find("status=" + std::to_string(GetParam().status) + "\n"), std::string::npos)
        << run;
    EXPECT_EQ(run.find(decoy), std::string::npos) << "the decoy folder was used: " << run;
    if (GetParam().status == 0) {
        EXPECT_EQ(replay::CompareWithExpected(decoy + "/menu.png",
                                              replay::ExpectedPicture("menu", "at-rest")),
                  "");
    } else {
        EXPECT_NE(run.find("The program's own folder cannot be found"), std::string::npos) << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Names, WithoutProc,
                         ::testing::Values(StartedAs{"absolute", "absolute", 0},
                                           StartedAs{"relative", "relative", 0},
                                           StartedAs{"bare", "pikoro", 0},
                                           StartedAs{"unknown", "pikoro-nowhere", 1}),
                         [](const auto& info) { return std::string(info.param.label); });
} // namespace

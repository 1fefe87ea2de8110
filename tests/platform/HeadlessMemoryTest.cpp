// A long headless run holds its memory flat: the peak resident memory the kernel reports for the
// process at turn 3000 is within a few megabytes of turn 300 (frames drawn and never shown must not
// pile up in the GL driver).
#include "support/Replay.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {
constexpr long kAllowedGrowthKiB = 5 * 1024;

// The process's peak resident memory (VmHWM) in KiB, or -1 when it cannot be read.
long PeakResidentKiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

TEST(HeadlessMemory, PeakAtTurn3000IsWithinFiveMegabytesOfTurn300) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed blocks back in its quarantine (up to 256 MB), so resident
    // memory grows by design there; its leak checker guards that build instead.
    GTEST_SKIP() << "resident memory is not judged under the address sanitizer";
#endif
    const std::string dir = replay::MakeWorkDir("headless-memory");
    // The pointer sweeps over the pictures so that they pulse; the run is stopped from here.
    std::string script = "at 0 mouse 100 100\n";
    for (int turn = 50; turn < 3000; turn += 50) {
        script += "at " + std::to_string(turn) + " mouse " + std::to_string(100 + turn % 500) +
                  " " + std::to_string(50 + turn % 400) + "\n";
    }
    script += "at 300 capture " + dir + "/turn300.png\n";
    script += "at 3000 capture " + dir + "/turn3000.png\n";
    script += "at 1000000 quit\n";
    ASSERT_TRUE(replay::WriteFile(dir + "/script.txt", script));
    const replay::Started run = replay::StartPikoro(
        {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"});
    ASSERT_GT(run.pid, 0);
    const bool reached300 = replay::WaitForFileOf(run, dir + "/turn300.png");
    const long at300 = PeakResidentKiB(run.pid);
    const bool reached3000 = reached300 && replay::WaitForFileOf(run, dir + "/turn3000.png");
    const long at3000 = PeakResidentKiB(run.pid);
    kill(run.pid, SIGKILL);
    const replay::RunResult result = replay::WaitForPikoro(run);
    ASSERT_TRUE(reached300 && reached3000) << result.errorOutput;
    ASSERT_GT(at300, 0);
    EXPECT_LE(at3000 - at300, kAllowedGrowthKiB)
        << "peak " << at300 / 1024 << " MiB at turn 300, " << at3000 / 1024 << " MiB at turn 3000";
}

} // namespace

// The real program looks for joysticks when its window is made: with PIKORO_DEVICE_ROOT on a
// fixture tree it holds the joysticks' nodes open while it plays, and says nothing about it.
#include "DeviceTree.h"
#include "HidBytes.h"
#include "support/Replay.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {
// What the program itself wrote: a sanitizer build's leak checker adds its table of suppressions.
std::string OwnOutput(const std::string& errorOutput) {
    const size_t table = errorOutput.find("-----\nSuppressions used:");
    return errorOutput.substr(0, table == std::string::npos ? table
                                                            : errorOutput.rfind('\n', table) + 1);
}
} // namespace

TEST(GamepadProgram, TheProgramHoldsTwoJoysticksOpenWhilePlayingAndSaysNothing) {
    DeviceTree tree("program");
    tree.Add("Keyboard", hid::Keyboard());
    tree.Add("First", hid::Joystick());
    tree.Add("Broken", {0x05, 0x01, 0x09, 0x04, 0xA1});
    tree.Add("Second", hid::Joystick());
    tree.Add("Third", hid::Joystick());
    const std::string dir = replay::MakeWorkDir("gamepad-program");
    ASSERT_TRUE(replay::WriteFile(dir + "/script.txt", "at 0 mouse 20 20\nat 6000 quit\n"));
    const replay::Started run = replay::StartPikoro(
        {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"},
        {{"PIKORO_DEVICE_ROOT", tree.Root()}});
    ASSERT_GT(run.pid, 0);
    int open = 0;
    for (int i = 0; i < 1000 && open < 2; ++i) {
        open = tree.OpenNodes(std::to_string(run.pid));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(open, 2) << "the first joystick and the third, which replaced the second";
    const replay::RunResult result = replay::WaitForPikoro(run);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(OwnOutput(result.errorOutput), "");
}

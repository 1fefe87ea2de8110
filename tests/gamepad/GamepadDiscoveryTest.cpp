// Gamepad discovery on fixture device trees: which devices become pads in which slot, what the
// element scan finds, what is skipped silently, and the two fatal exits with their messages.
#include "DeviceTree.h"
#include "HidBytes.h"
#include "platform/devices/Gamepad.h"
#include "platform/devices/GamepadState.h"
#include "platform/devices/HidSystem.h"

#include <cerrno>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace hid;

namespace {

// What a discovery run in a child process left: its exit status and its standard error stream.
struct ChildRun {
    // Stays -1 when no pipe could be made and is -1 again when a signal ended the child, so
    // neither can pass for a normal exit with 0 or 71.
    int status = -1;
    std::string errorOutput;
};

// Runs GamepadInit in a child process (a fatal exit ends only the child).
ChildRun DiscoverInChild() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    // The child starts with a copy of the parent's memory and environment. The device tree or the
    // replaced device system must therefore be chosen before this call, and what GamepadInit
    // writes to the slots in the child never reaches the test.
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDERR_FILENO);
        GamepadInit();
        // Reached only when GamepadInit returns, so status 0 means discovery ended normally. _exit
        // skips the exit handlers and stream buffers copied from the test program.
        _exit(0);
    }
    // The parent must give up its own write end first: read reports the end of the stream only
    // once no write end is open, and the loop below would otherwise wait forever.
    close(pipeEnds[1]);
    ChildRun run;
    char buffer[256];
    // The pipe is emptied before waitpid. A child with more to say than the pipe holds would block
    // in its write and never exit if the parent were already waiting for it.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        run.errorOutput.append(buffer, static_cast<size_t>(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Discovery writes to global slots, so each test points it at a tree with Use, runs it and reads
// the globals. TearDown then puts back the device system, the environment and the slots, in
// whatever state the test left them.
class Discovery : public ::testing::Test {
  protected:
    void Use(const DeviceTree& tree) { setenv(kDeviceRootVariable, tree.Root().c_str(), 1); }
    void TearDown() override {
        SetHidSystemForTesting(nullptr);
        unsetenv(kDeviceRootVariable);
        // A fresh start for the next test: no queue left open, no cookies left over.
        for (GamepadSlot& slot : gamepads) {
            // A node of -1 means no queue is open. The descriptor has to be closed before the slot
            // is overwritten, since the slot holds its number.
            if (slot.queue.node >= 0) {
                close(slot.queue.node);
            }
            slot = GamepadSlot();
        }
    }
    static std::string Name(int slot) { return gamepads[slot].productName; }
};

TEST_F(Discovery, AMachineWithoutJoysticksKeepsThePlaceholders) {
    DeviceTree tree("no-joystick");
    tree.Add("Keyboard", Keyboard());
    tree.Add("Mouse", Mouse());
    Use(tree);
    GamepadInit();
    EXPECT_EQ(Name(0), kGamepadPlaceholderName);
    EXPECT_EQ(Name(1), kGamepadPlaceholderName);
    EXPECT_EQ(currentPad, 0);
    EXPECT_EQ(gamepads[0].queue.node, -1);
    EXPECT_EQ(tree.OpenNodes(), 0);
}

// By its usage this is a game pad, 5 instead of 4, though it has X, Y and four buttons like a
// joystick. The usage alone keeps it out of the slots.
TEST_F(Discovery, AGamePadIsNotTaken) {
    DeviceTree tree("game-pad");
    tree.Add("Pad", Stick(5, 4));
    Use(tree);
    GamepadInit();
    EXPECT_EQ(Name(0), kGamepadPlaceholderName);
    EXPECT_EQ(currentPad, 0);
    EXPECT_EQ(tree.OpenNodes(), 0);
}

TEST_F(Discovery, AJoystickFillsSlotZeroWithItsNameCookiesThresholdsAndQueue) {
    DeviceTree tree("one-joystick");
    tree.Add("Keyboard", Keyboard());
    tree.Add("Flight Stick", Joystick(3));
    Use(tree);
    GamepadInit();
    const GamepadSlot& pad = gamepads[0];
    EXPECT_EQ(Name(0), "Flight Stick");
    EXPECT_EQ(Name(1), kGamepadPlaceholderName);
    EXPECT_EQ(currentPad, 1);
    // Cookies number the elements in descriptor order: 1 is the application collection, 2 is X, 3
    // is Y, and the three buttons get 4 to 6.
    EXPECT_EQ(pad.xCookie, 2u);
    EXPECT_EQ(pad.yCookie, 3u);
    // 0..1023: the middle is 511, the thresholds halfway to either end.
    EXPECT_EQ(pad.xHigh, 767);
    // With the middle at 511, the low threshold is (0 + 511) >> 1 = 255 and the high one (1023 +
    // 511) >> 1 = 767.
    EXPECT_EQ(pad.xLow, 255);
    EXPECT_EQ(pad.yHigh, 767);
    EXPECT_EQ(pad.yLow, 255);
    EXPECT_EQ(pad.buttonCount, 3);
    // The index is the button's number less one: button 1 is at 0 and button 3 at 2.
    EXPECT_EQ(pad.buttonCookies[0], 4u);
    EXPECT_EQ(pad.buttonCookies[2], 6u);
    EXPECT_GE(pad.queue.node, 0);
    EXPECT_EQ(pad.queue.depth, kGamepadQueueDepth);
    // Both axes come first, then the buttons. The collection's own cookie, 1, is not queued.
    EXPECT_EQ(pad.queue.cookies, (std::vector<uint32_t>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(pad.queue.started);
    EXPECT_EQ(tree.OpenNodes(), 1);
}

TEST_F(Discovery, AThirdJoystickReplacesTheSecondInSlotOne) {
    DeviceTree tree("three-joysticks");
    tree.Add("First", Joystick(4));
    tree.Add("Second", Joystick(6));
    tree.Add("Third", Joystick(2));
    Use(tree);
    GamepadInit();
    EXPECT_EQ(Name(0), "First");
    EXPECT_EQ(Name(1), "Third");
    // The index moves from 0 to 1 after the first joystick and stays there, which is why the third
    // lands on top of the second.
    EXPECT_EQ(currentPad, 1);
    EXPECT_EQ(gamepads[0].buttonCount, 4);
    // The count is cleared once, before discovery: the slot counts both joysticks' buttons.
    EXPECT_EQ(gamepads[1].buttonCount, 8);
    // The second joystick's node is let go with its queue.
    EXPECT_EQ(tree.OpenNodes(), 2);
}

// A skipped device uses up no slot: the stick listed after it still gets slot zero.
TEST_F(Discovery, ADeviceWhosePropertiesCannotBeReadIsSkipped) {
    DeviceTree tree("unreadable");
    tree.Add("Mystery", {}, Fault::kDescriptorUnreadable);
    tree.Add("Stick", Joystick());
    Use(tree);
    GamepadInit();
    EXPECT_EQ(Name(0), "Stick");
    EXPECT_EQ(Name(1), kGamepadPlaceholderName);
    EXPECT_EQ(currentPad, 1);
    EXPECT_EQ(tree.OpenNodes(), 1);
}

// Cookies are given as elements open, parent first, while the scan visits children first. A later
// match overwrites an earlier one, so the two orders together decide which cookie a slot ends up
// with.
TEST_F(Discovery, NestedCollectionsAreScannedDepthFirstChildrenBeforeTheirCollection) {
    DeviceTree tree("nested");
    tree.Add("Nested",
             Cat({UsagePage(1),     Usage(4),        Collection(1), // cookie 1
                  Usage(0x30),      Collection(0),                  // cookie 2, usage X
                  LogicalMin(-128), LogicalMax(127), ReportSize(8), ReportCount(1), //
                  Usage(0x30),      Input(2),                                       // cookie 3
                  Usage(0x31),      Input(2),                                       // cookie 4
                  EndCollection(),                                                  //
                  Collection(2),                                                    // cookie 5
                  UsagePage(9),     LogicalMin(0),   LogicalMax(1), ReportSize(1),
                  ReportCount(2),   Usage(3),        Usage(1),      Input(2), // cookies 6 and 7
                  EndCollection(),  EndCollection()}));
    Use(tree);
    GamepadInit();
    const GamepadSlot& pad = gamepads[0];
    EXPECT_EQ(Name(0), "Nested");
    // The collection named X comes after the X inside it, with the range in force before it.
    EXPECT_EQ(pad.xCookie, 2u);
    // The X collection opens before any logical range is set, so its range is 0..0 and both
    // thresholds are 0. They replace those of cookie 3, the X inside it.
    EXPECT_EQ(pad.xHigh, 0);
    EXPECT_EQ(pad.xLow, 0);
    // -128..127: the middle is -1 and the low threshold -129 >> 1, -65 (not -64).
    EXPECT_EQ(pad.yCookie, 4u);
    // Shifting rounds down where division rounds toward zero: (-128 + 127) >> 1 is -1, and (127 -
    // 1) >> 1 is 63. Dividing would give a middle of 0 and a low threshold of -64.
    EXPECT_EQ(pad.yHigh, 63);
    EXPECT_EQ(pad.yLow, -65);
    // Counts the buttons found, not the highest button number, which is 3 here.
    EXPECT_EQ(pad.buttonCount, 2);
    // Button 3 is declared before button 1 and so has the lower cookie, but each is stored by its
    // number.
    EXPECT_EQ(pad.buttonCookies[2], 6u);
    EXPECT_EQ(pad.buttonCookies[0], 7u);
}

// The first two hold a joystick's application collection at the start, yet an error at the end
// refuses the whole descriptor. No partial result may reach a slot.
TEST_F(Discovery, TruncatedOrMalformedDescriptorsAreNoJoysticks) {
    const Bytes joystick = Joystick();
    DeviceTree tree("malformed");
    tree.Add("Cut short", Bytes(joystick.begin(), joystick.end() - 3));
    tree.Add("Unbalanced", Cat({Joystick(), EndCollection()}));
    tree.Add("Too long", Bytes(5000, 0x00));
    Use(tree);
    GamepadInit();
    EXPECT_EQ(Name(0), kGamepadPlaceholderName);
    EXPECT_EQ(currentPad, 0);
    EXPECT_EQ(tree.OpenNodes(), 0);
}

TEST_F(Discovery, ButtonsNamedTwiceCountButTheQueueTakesNoMoreThanThirtyTwo) {
    DeviceTree tree("forty-buttons");
    tree.Add("Many buttons",
             Cat({UsagePage(1), Usage(4), Collection(1), UsagePage(9), UsageMin(1), UsageMax(32),
                  ReportSize(1), ReportCount(32), Input(2), UsageMin(1), UsageMax(8),
                  ReportCount(8), Input(2), EndCollection()}));
    Use(tree);
    GamepadInit();
    EXPECT_EQ(gamepads[0].buttonCount, 40);
    // The two axis entries are queued even though this descriptor declares neither X nor Y. The
    // buttons add one entry for each of the 32 numbers, not for each of the 40 elements.
    EXPECT_EQ(gamepads[0].queue.cookies.size(), 2u + 32u);
    // The collection is cookie 1, the first 32 buttons are 2 to 33, and the repeated ones start at
    // 34.
    EXPECT_EQ(gamepads[0].buttonCookies[0], 34u); // the second button 1 wins
}

TEST_F(Discovery, AxisThresholdsOfTheWidestRangeDoNotOverflow) {
    DeviceTree tree("wide-axis");
    tree.Add("Wide",
             Cat({UsagePage(1), Usage(4), Collection(1), LogicalMin(0), LogicalMax32(0x7FFFFFFF),
                  ReportSize(32), ReportCount(1), Usage(0x30), Input(2), EndCollection()}));
    Use(tree);
    GamepadInit();
    // The middle is 0x3FFFFFFF. Added to the maximum it makes 0xBFFFFFFE, too big for a signed
    // 32-bit integer, so the sum needs a wider type before it is halved to 0x5FFFFFFF.
    EXPECT_EQ(gamepads[0].xHigh, 0x5FFFFFFF);
    EXPECT_EQ(gamepads[0].xLow, 0x1FFFFFFF);
}

TEST_F(Discovery, ProductNamesAreCutAtTwoHundredFiftyFiveBytesBetweenCharacters) {
    DeviceTree tree("long-name");
    // 254 bytes, then a two-byte character that would end at byte 256.
    tree.Add(std::string(254, 'a') + "\xc3\xa9" + "tail", Joystick());
    Use(tree);
    GamepadInit();
    // A plain cut at 255 bytes would keep the first half of the two-byte character, so the whole
    // character goes and 254 bytes remain.
    EXPECT_EQ(Name(0), std::string(254, 'a'));
}

TEST_F(Discovery, SlotsStayDisabledAfterInitInput) {
    DeviceTree tree("disabled");
    tree.Add("Stick", Joystick());
    Use(tree);
    // Switched on beforehand, so that the false values below can only come from InitInput.
    gamepads[0].enabled = gamepads[1].enabled = true;
    InitInput(nullptr);
    EXPECT_EQ(Name(0), "Stick");
    EXPECT_FALSE(gamepads[0].enabled);
    EXPECT_FALSE(gamepads[1].enabled);
}

TEST_F(Discovery, VanishedDevicesNodesThatCannotOpenAndAbsentTreesAreSkippedSilently) {
    DeviceTree tree("skipped");
    tree.Add("Gone", Joystick(), Fault::kVanished);
    tree.Add("No node", Joystick(), Fault::kNoNode);
    tree.Add("Stick", Joystick());
    Use(tree);
    GamepadInit();
    EXPECT_EQ(Name(0), "Stick");
    EXPECT_EQ(currentPad, 1);
    // The run above shows what reaches the slots; this second one, on the same tree, shows that
    // nothing is printed and the program is not ended.
    const ChildRun run = DiscoverInChild();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errorOutput, "");

    setenv(kDeviceRootVariable, (tree.Root() + "/nowhere").c_str(), 1);
    const ChildRun absent = DiscoverInChild();
    EXPECT_EQ(absent.status, 0);
    EXPECT_EQ(absent.errorOutput, "");
}

// A device system that fails where the test says.
int openResult = 0;
// Zero lets the call succeed, and any other value is handed back as its error. The child sees the
// value set before the fork.
int describeResult = 0;
int Open() { return openResult; }
// One entry is enough to make discovery call Describe. Its path need not exist, because Describe
// ignores it.
bool List(std::vector<std::string>* entries) {
    entries->push_back("/sys/devices/virtual/hid/0003:1234:5678.0001/hidraw/hidraw0");
    return true;
}
int Describe(const std::string&, HidDevice*) { return describeResult; }
void Close() {}
const HidSystem kFailing{Open, List, Describe, Close};

TEST_F(Discovery, ADeviceSystemThatCannotBeSetUpEndsTheProgramWithItsMessage) {
    SetHidSystemForTesting(&kFailing);
    openResult = ENOMEM;
    ChildRun run = DiscoverInChild();
    EXPECT_EQ(run.status, 71);
    EXPECT_EQ(run.errorOutput, "Couldn't create a master I/O Kit  Port. - 12(c,12)\n");
    // The message gives the code in decimal, in hexadecimal and then its low part alone. For 12
    // all three agree in value, so this code is needed to tell them apart: 0x1000002A is
    // 268435498, and its low part 0x2A is 42.
    openResult = 0x1000002A;
    run = DiscoverInChild();
    EXPECT_EQ(run.status, 71);
    EXPECT_EQ(run.errorOutput,
              "Couldn't create a master I/O Kit  Port. - 268435498(1000002a,42)\n");
}

TEST_F(Discovery, AListedDeviceThatCannotBeRepresentedEndsTheProgramWithItsMessage) {
    SetHidSystemForTesting(&kFailing);
    // Opening has to succeed for discovery to get as far as Describe, and TearDown does not reset
    // this global after another test has set it.
    openResult = 0;
    describeResult = ENOMEM;
    ChildRun run = DiscoverInChild();
    EXPECT_EQ(run.status, 71);
    EXPECT_EQ(run.errorOutput, "Couldn't create HID class device  interface\n");
    // These errors concern one device that is gone or may not be opened, so it is skipped, while
    // ENOMEM above is fatal.
    for (int gone : {ENOENT, ENODEV, EACCES}) {
        describeResult = gone;
        run = DiscoverInChild();
        EXPECT_EQ(run.status, 0) << gone;
        EXPECT_EQ(run.errorOutput, "") << gone;
    }
}

// Neither a fixture tree nor a replaced device system is set here. What is plugged in is unknown,
// so only the exit and the silence are checked, not the slots.
TEST_F(Discovery, TheMachinesOwnDeviceSystemIsUsable) {
    // Wherever this runs (a container has no hidraw devices at all), discovery ends normally.
    const ChildRun run = DiscoverInChild();
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errorOutput, "");
}

} // namespace

// Windows built from an interface description, in this process under a private X server: the
// controls found by number, their values, the commands the buttons send, broken descriptions.
#include "platform/system/InterfaceWindow.h"
#include "support/Replay.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {
// These tests call the interface window functions directly and check what they return. A usual
// test opens a description, creates a window from it, reads controls or sends commands, then
// disposes of the window before its description. Commands come back through Record, which stores
// them in the shared list that SetUp empties before a test begins. The launcher's built
// description serves as the real example, and small descriptions written on the spot cover cases
// it does not have.
const std::string kLauncherDescription = std::string(PIKORO_BUILD_DIR) + "/data/launcher.ui";

struct Received {
    uint32_t command;
    bool readable;
};
std::vector<Received> received;
int closings = 0;

// Stores the command before answering, so unreadable ones are in the list too and the tests can
// count both kinds.
HandlerResult Record(uint32_t command, bool readable) {
    received.push_back({command, readable});
    return readable ? HandlerResult::kHandled : HandlerResult::kUnreadableCommand;
}

void CountClosing() { ++closings; }

// A private X server for the process (GTK opens its display once).
class InterfaceWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no window is tried
        // without a display.
        ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
        // Both variables must be set before the first window call, because GTK reads them when it
        // opens its display. The x11 backend keeps it off a Wayland session the tests may be run
        // from.
        setenv("DISPLAY", x.Display().c_str(), 1);
        setenv("GDK_BACKEND", "x11", 1);
        received.clear();
    }
    // Built before SetUp and destroyed after the test body, so the server outlives the windows
    // made in the body.
    replay::XServer x;
};

TEST_F(InterfaceWindowTest, TheLaunchersControlsAreFoundByNumberAndKeepTheirValuesInRange) {
    InterfaceDescription* description = OpenInterfaceDescription(kLauncherDescription.c_str());
    ASSERT_NE(description, nullptr);
    std::string why;
    InterfaceWindow* window = CreateWindowFromDescription(description, "Dialog", &why);
    ASSERT_NE(window, nullptr) << why;
    InterfaceControl* popup = FindControl(window, 230);
    InterfaceControl* noMusic = FindControl(window, 555);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(noMusic, nullptr);
    EXPECT_NE(FindControl(window, 556), nullptr);
    EXPECT_EQ(FindControl(window, 999), nullptr);
    EXPECT_EQ(FindControl(nullptr, 230), nullptr);

    // The popup holds its value within 1 to 2: 0 and -5 become 1, and 99 becomes 2. The box turns
    // anything but zero into 1, so -5 reads back as 1. The 0 row comes after rows that ticked the
    // box, so it shows that the box is cleared again.
    const struct {
        int32_t set, popupShows, boxShows;
    } cases[] = {{1, 1, 1}, {2, 2, 1}, {0, 1, 0}, {-5, 1, 1}, {99, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        SetControlValue(popup, c.set);
        SetControlValue(noMusic, c.set);
        EXPECT_EQ(GetControlValue(popup), c.popupShows);
        EXPECT_EQ(GetControlValue(noMusic), c.boxShows);
    }
    EXPECT_EQ(GetControlValue(nullptr), 0);
    SetControlValue(nullptr, 1); // nothing to set, no crash
    DisposeInterfaceWindow(window);
    DisposeInterfaceDescription(description);
}

TEST_F(InterfaceWindowTest, ButtonsSendFourCharacterCommandsAndAnythingElseIsUnreadable) {
    InterfaceDescription* description = OpenInterfaceDescription(kLauncherDescription.c_str());
    std::string why;
    InterfaceWindow* window = CreateWindowFromDescription(description, "Dialog", &why);
    ASSERT_NE(window, nullptr) << why;
    SendInterfaceCommand(window, "ok  "); // no handler yet: nobody hears it
    InstallWindowHandlers(window, CountClosing, Record);
    // The first three are exactly four characters, "ok  " by its two trailing spaces. "ok" has two
    // and "toolong" seven, so they must arrive marked unreadable.
    for (const char* command : {"ok  ", "help", "quit", "ok", "toolong"}) {
        SendInterfaceCommand(window, command);
    }
    RemoveWindowHandlers(window);
    SendInterfaceCommand(window, "quit");
    // Seven commands were sent, but the one before the handlers were installed and the one after
    // they were removed must leave no trace.
    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].command, CommandCode("ok  "));
    EXPECT_EQ(received[1].command, CommandCode("help"));
    // The first character sits in the highest byte: q is 0x71, u 0x75, i 0x69 and t 0x74.
    EXPECT_EQ(received[2].command, 0x71756974u); // 'quit'
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(received[i].readable);
    }
    EXPECT_FALSE(received[3].readable);
    EXPECT_FALSE(received[4].readable);
    // Commands, "quit" among them, must not call the closing handler by themselves.
    EXPECT_EQ(closings, 0);
    DisposeInterfaceWindow(window);
    DisposeInterfaceDescription(description);
}

// A command counts when a button of the window itself sends it: not one of another window, not
// one that sends another command or nothing.
TEST_F(InterfaceWindowTest, AWindowSendsTheCommandsOfItsOwnButtons) {
    // Both windows are in one description, the first with a "help" button and the second with a
    // "quit" button. A search through the whole description instead of the window's own children
    // would wrongly find "quit".
    const std::string path = replay::MakeWorkDir("interface-sent-commands") + "/two.ui";
    replay::WriteFile(path, "<interface>"
                            "<object class=\"GtkWindow\" id=\"Dialog\"><child>"
                            "<object class=\"GtkButton\"><property name=\"action-name\">"
                            "launcher.command</property><property name=\"action-target\">"
                            "'help'</property></object></child></object>"
                            "<object class=\"GtkWindow\" id=\"Other\"><child>"
                            "<object class=\"GtkButton\"><property name=\"action-name\">"
                            "launcher.command</property><property name=\"action-target\">"
                            "'quit'</property></object></child></object>"
                            "</interface>");
    InterfaceDescription* description = OpenInterfaceDescription(path.c_str());
    std::string why;
    InterfaceWindow* window = CreateWindowFromDescription(description, "Dialog", &why);
    ASSERT_NE(window, nullptr) << why;
    EXPECT_TRUE(WindowSendsCommand(window, CommandCode("help")));
    EXPECT_FALSE(WindowSendsCommand(window, CommandCode("quit")));
    EXPECT_FALSE(WindowSendsCommand(window, CommandCode("ok  ")));
    EXPECT_FALSE(WindowSendsCommand(nullptr, CommandCode("help")));
    DisposeInterfaceWindow(window);
    DisposeInterfaceDescription(description);

    InterfaceDescription* launcher = OpenInterfaceDescription(kLauncherDescription.c_str());
    window = CreateWindowFromDescription(launcher, "Dialog", &why);
    ASSERT_NE(window, nullptr) << why;
    for (uint32_t command : {CommandCode("help"), CommandCode("ok  "), CommandCode("quit")}) {
        EXPECT_TRUE(WindowSendsCommand(window, command)) << command;
    }
    DisposeInterfaceWindow(window);
    DisposeInterfaceDescription(launcher);
}

TEST_F(InterfaceWindowTest, BrokenDescriptionsGiveNoWindowAndSayWhy) {
    EXPECT_EQ(OpenInterfaceDescription("/nonexistent/launcher.ui"), nullptr);
    EXPECT_EQ(OpenInterfaceDescription(nullptr), nullptr);
    std::string why;
    EXPECT_EQ(CreateWindowFromDescription(nullptr, "Dialog", &why), nullptr);
    EXPECT_EQ(why, "no interface description");

    const std::string dir = replay::MakeWorkDir("interface-descriptions");
    // An empty reason means that only the presence of a message is checked. The rows are a window
    // with another name, the right name on something that is no window, XML cut off in the middle,
    // and an empty file.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"<interface><object class=\"GtkWindow\" id=\"Other\"/></interface>",
         "it holds no window named \"Dialog\""},
        {"<interface><object class=\"GtkLabel\" id=\"Dialog\"/></interface>",
         "it holds no window named \"Dialog\""},
        {"<interface><object class=\"GtkWindow\" id=", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = dir + "/broken.ui";
        replay::WriteFile(path, c.text);
        InterfaceDescription* description = OpenInterfaceDescription(path.c_str());
        // Opening succeeds even for broken text. The failure is reported only when a window is
        // asked for.
        ASSERT_NE(description, nullptr);
        // Without this, the message of the previous row could satisfy the check that a reason was
        // given.
        why.clear();
        EXPECT_EQ(CreateWindowFromDescription(description, "Dialog", &why), nullptr);
        if (*c.reason) {
            EXPECT_EQ(why, c.reason);
        } else {
            EXPECT_FALSE(why.empty()); // the parser's own message
        }
        DisposeInterfaceDescription(description);
    }
}
} // namespace

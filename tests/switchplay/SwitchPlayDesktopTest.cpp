// Switch play on the real path: the launcher's boxes stored and read back, and a real window under
// Xvfb and openbox scanning the menu, where a real Space key from xdotool starts a game.
#include "Highlight.h"
#include "input/Desktop.h"
#include "launcher/LauncherDriver.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr const char* kLauncherTitle = "Pikoro: ready to play?";
constexpr int kLauncherBorder = 24;

// Opens the launcher of the copy, sends it the keys, plays, and returns the stored record; the
// game it leads to is asked to quit.
Bytes ChooseAndPlay(const std::string& display, const launcher::ProgramCopy& copy,
                    const std::string& keys) {
    const replay::Started run =
        replay::StartProgram(copy.program, {"--window"}, copy.Environment(display));
    const launcher::Window dialog = launcher::WaitForWindow(display, run.pid, kLauncherTitle);
    EXPECT_TRUE(dialog.Found()) << "no launcher window";
    launcher::SendKeys(display, dialog, keys);
    launcher::ClickAt(display, dialog.x + dialog.width - kLauncherBorder - 40,
                      dialog.y + dialog.height - kLauncherBorder - 16);
    const launcher::Window game = launcher::WaitForGameWindow(display, run.pid);
    EXPECT_TRUE(game.Found()) << "no game window";
    const Bytes stored = launcher::ReadBytes(copy.preferencesFile);
    replay::RunResult result;
    for (int attempt = 0; attempt < 4 && !launcher::EndsWithin(run, 5, &result, attempt == 3);
         ++attempt) {
        launcher::SendKeys(display, game, "ctrl+q");
    }
    return stored;
}

TEST(SwitchPlayDesktop, TheLauncherBoxesAndStepAreStoredInTheRecordsThirdByteAndComeBack) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const launcher::ProgramCopy copy = launcher::MakeProgramCopy("switchplay-launcher");
    // Bits 2 to 7 hold 6 quarters of a second: the 1.5 s item shows; left alone, they stay.
    launcher::WriteBytes(copy.preferencesFile, {0, 0, 0x18, 0, 0, 0, 0, 2});
    const struct {
        const char* keys;
        uint8_t switchByte;
    } steps[] = {
        {"alt+o", 0x19},                 // the box checked
        {"alt+e Down", 0x21},            // 2 s, the box still checked
        {"alt+t", 0x23},                 // two switches, the rest as it was
        {"alt+e Up Up Up alt+o", 0x0E},  // 0.75 s, the box cleared, two switches kept
        {"alt+t alt+e Down Down", 0x00}, // one switch, 1.5 s as every older record holds it
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.keys);
        EXPECT_EQ(ChooseAndPlay(x.Display(), copy, step.keys),
                  (Bytes{0, 0, step.switchByte, 0, 0, 0, 0, 2}));
    }
}

TEST(SwitchPlayDesktop, InARealWindowTheMenuIsScannedAndARealSpaceStartsTheFramedGame) {
    desktop::Session session("switchplay-desktop");
    ASSERT_TRUE(session.Ready());
    const replay::Started run = replay::StartPikoro(
        {"--no-launcher", "--window", "--switch", "--scan-step", "4"}, session.Environment());
    const std::string window = session.WaitForWindow("^Pikoro$");
    ASSERT_FALSE(window.empty()) << "no game window";
    ASSERT_TRUE(session.Focus(window));
    int framed = -1;
    replay::Image menu;
    EXPECT_TRUE(desktop::WaitUntil(
        [&] {
            menu = session.Screenshot(window);
            framed = highlight::FramedMenuChoice(menu);
            // A game's picture, and the one after it too, should the step come before Space.
            return framed >= 0 && framed < 6;
        },
        60))
        << "no menu picture framed";
    session.Run("xdotool key space");
    // The menu is gone: its grass strip along the bottom edge, which never moves, is covered.
    const frames::Box grass = {110, 458, 200, 480};
    EXPECT_TRUE(desktop::WaitUntil(
        [&] {
            return frames::CountDifferencesIn(menu, session.Screenshot(window), grass, 24) > 100;
        },
        60))
        << "Space started no game from " << (framed >= 0 ? highlight::kMenu[framed].game : "");
    session.Run("xdotool key ctrl+q");
    const replay::RunResult result = replay::WaitForPikoro(run, 60);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
}

} // namespace

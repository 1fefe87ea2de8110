// The real launcher window under a private X server, driven with xdotool: its controls, what it
// stores, the game window it leads to, help, closing, and a missing or broken description.
#include "LauncherDriver.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using launcher::ProgramCopy;
using launcher::Window;
using Bytes = std::vector<uint8_t>;

constexpr const char* kEnglishTitle = "Pikoro: ready to play?";
constexpr const char* kFrenchTitle = "Pikoro : prêt à jouer ?";
// The window's border; the buttons sit in a row along its bottom, Help, Quit, Play.
constexpr int kBorder = 24;

// A run of the copy on the display and its launcher window (not Found when none came).
struct LauncherRun {
    replay::Started run;
    Window dialog;
};

LauncherRun StartLauncher(const std::string& display, const ProgramCopy& copy,
                          const std::vector<std::string>& args) {
    LauncherRun started;
    started.run = replay::StartProgram(copy.program, args, copy.Environment(display));
    started.dialog = launcher::WaitForWindow(display, started.run.pid, kEnglishTitle);
    return started;
}

// A point well inside the Play button (the right one of the bottom row).
void ClickPlay(const std::string& display, const Window& w) {
    launcher::ClickAt(display, w.x + w.width - kBorder - 40, w.y + w.height - kBorder - 16);
}

// A point well inside the Quit button (the middle one).
void ClickQuit(const std::string& display, const Window& w) {
    launcher::ClickAt(display, w.x + w.width / 2, w.y + w.height - kBorder - 16);
}

// Asks the game window to quit (Ctrl+Q) and returns how the program ended. A window that has
// only just appeared may not take keys yet (slow sanitizer builds): the keys are sent again.
replay::RunResult QuitTheGame(const std::string& display, const replay::Started& run,
                              const Window& game) {
    replay::RunResult result;
    constexpr int kTries = 4;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        launcher::SendKeys(display, game, "ctrl+q");
        if (launcher::EndsWithin(run, 5, &result, attempt == kTries)) {
            return result;
        }
    }
    ADD_FAILURE() << "Ctrl+Q did not end the game";
    return result;
}

struct PlayCase {
    const char* name;
    const char* keys; // sent to the launcher before Play is clicked
    Bytes expectedFile;
    int gameWidth, gameHeight;
    bool music;
};

void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class LauncherPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(LauncherPlay, TheChosenControlsAreStoredAndTheGameHonoursThem) {
    const PlayCase& c = GetParam();
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy(std::string("launcher-play-") + c.name);
    const std::string wav = copy.dir + "/out.wav";
    const auto [run, dialog] = StartLauncher(x.Display(), copy, {"--audio-out", wav});
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    if (*c.keys) {
        launcher::SendKeys(x.Display(), dialog, c.keys);
    }
    ClickPlay(x.Display(), dialog);
    const Window game = launcher::WaitForGameWindow(x.Display(), run.pid);
    ASSERT_TRUE(game.Found()) << "no game window";
    // The launcher has gone.
    for (const Window& window : launcher::VisibleWindows(x.Display(), run.pid)) {
        EXPECT_EQ(window.name, "Pikoro");
    }
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), c.expectedFile);
    EXPECT_EQ(game.width, c.gameWidth);
    EXPECT_EQ(game.height, c.gameHeight);
    usleep(2500000); // the menu runs for a while
    const replay::RunResult result = QuitTheGame(x.Display(), run, game);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    const replay::Wav sound = replay::LoadWav(wav);
    ASSERT_GT(sound.Frames(), 44100u) << "the menu did not run for a second";
    if (c.music) {
        EXPECT_GT(sound.PeakIn(0, sound.Frames()), 1000);
    } else {
        EXPECT_EQ(sound.PeakIn(0, sound.Frames()), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, LauncherPlay,
    ::testing::Values(
        // Box 555 by its key, the pop-up's second item by its key and an arrow.
        PlayCase{"NoMusicInAWindow", "alt+m alt+s Down", {1, 0, 0, 0, 0, 0, 0, 2}, 640, 480, false},
        // Nothing touched: the built-in values, full screen, music.
        PlayCase{"AsItComes", "", {0, 0, 0, 0, 0, 0, 0, 1}, 1024, 768, true}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST(LauncherWindow, EnterPlaysAndTheStoredChoicesComeBackNextTime) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-enter");
    launcher::WriteBytes(copy.preferencesFile, {1, 1, 0xAB, 0xCD, 0, 0, 0, 2});
    const auto [run, dialog] = StartLauncher(x.Display(), copy, {});
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    // The boxes come back checked: the music key clears one; Enter plays.
    launcher::SendKeys(x.Display(), dialog, "alt+m Return");
    const Window game = launcher::WaitForGameWindow(x.Display(), run.pid);
    ASSERT_TRUE(game.Found()) << "Enter did not play";
    EXPECT_EQ(game.width, 640); // the stored pop-up item
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), (Bytes{0, 1, 0xAB, 0xCD, 0, 0, 0, 2}));
    QuitTheGame(x.Display(), run, game);
}

// Values no launcher wrote show as they play: a music box holding 2 plays music, so it shows
// clear; a pop-up value other than 2 plays full screen, so it shows the first item; any game-pad
// value but 0 shows checked. Play stores what was shown.
TEST(LauncherWindow, StoredValuesOutsideTheControlsShowAndStoreAsTheyPlay) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const struct {
        Bytes stored, afterPlay;
    } cases[] = {{{2, 7, 0, 0, 0, 0, 0, 99}, {0, 1, 0, 0, 0, 0, 0, 1}},
                 {{255, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 1}},
                 {{1, 0, 0, 0, 0, 0, 0, 3}, {1, 0, 0, 0, 0, 0, 0, 1}}};
    for (const auto& c : cases) {
        const ProgramCopy copy = launcher::MakeProgramCopy("launcher-odd-values");
        launcher::WriteBytes(copy.preferencesFile, c.stored);
        const auto [run, dialog] = StartLauncher(x.Display(), copy, {});
        ASSERT_TRUE(dialog.Found()) << "no launcher window";
        launcher::SendKeys(x.Display(), dialog, "Return");
        const Window game = launcher::WaitForGameWindow(x.Display(), run.pid);
        ASSERT_TRUE(game.Found()) << "Enter did not play";
        EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), c.afterPlay);
        EXPECT_EQ(game.width, 1024); // full screen, as the stored value played
        QuitTheGame(x.Display(), run, game);
    }
}

// A FIFO where a settings file would be: the start never waits on it, the launcher shows, the
// standard error stream says it was not read, and Quit saves the record as usual.
TEST(LauncherWindow, AFifoAtASettingsPathNeitherHoldsUpTheLauncherNorIsRead) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const struct {
        const char* name;
        const char* fifo; // under the copy's folder
        const char* says;
    } cases[] = {
        {"data", "data/preferencesdlg.raw", "preferencesdlg.raw is not a regular file"},
        {"config", "config/pikoro/preferencesdlg.raw", "preferencesdlg.raw is not a regular file"},
        {"lock", "runtime/pikoro.lock", "pikoro.lock is not a file of this user's own"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramCopy copy = launcher::MakeProgramCopy(std::string("launcher-fifo-") + c.name);
        const std::filesystem::path fifo = std::filesystem::path(copy.dir) / c.fifo;
        std::filesystem::create_directories(fifo.parent_path());
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        auto environment = copy.Environment(x.Display());
        environment["XDG_RUNTIME_DIR"] = copy.dir + "/runtime"; // a private folder of the run's own
        std::filesystem::create_directories(copy.dir + "/runtime");
        const replay::Started run = replay::StartProgram(copy.program, {}, environment);
        const Window dialog = launcher::WaitForWindow(x.Display(), run.pid, kEnglishTitle, 60);
        if (!dialog.Found()) {
            kill(run.pid, SIGKILL);
            replay::WaitForPikoro(run, 30);
        }
        ASSERT_TRUE(dialog.Found()) << "the start waits on the FIFO";
        launcher::SendKeys(x.Display(), dialog, "ctrl+q");
        replay::RunResult result;
        ASSERT_TRUE(launcher::EndsWithin(run, 30, &result)) << "Quit did not end the program";
        EXPECT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_NE(result.errorOutput.find(c.says), std::string::npos) << result.errorOutput;
        EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
    }
}

TEST(LauncherWindow, WindowOnTheCommandLineWinsOverFullScreen) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-window-option");
    const auto [run, dialog] = StartLauncher(x.Display(), copy, {"--window"});
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    ClickPlay(x.Display(), dialog);
    const Window game = launcher::WaitForGameWindow(x.Display(), run.pid);
    ASSERT_TRUE(game.Found());
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(game.width, 640);
    EXPECT_EQ(game.height, 480);
    QuitTheGame(x.Display(), run, game);
}

TEST(LauncherWindow, QuitStoresTheControlsAndPlaysNothing) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-quit");
    const std::string wav = copy.dir + "/out.wav";
    const auto [run, dialog] = StartLauncher(x.Display(), copy, {"--audio-out", wav});
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    launcher::SendKeys(x.Display(), dialog, "alt+g");
    ClickQuit(x.Display(), dialog);
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "Quit did not end the program";
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), (Bytes{0, 1, 0, 0, 0, 0, 0, 1}));
    EXPECT_FALSE(std::filesystem::exists(wav)) << "the game started";
}

// A computer's choices for every account (a window, no music, the game pad) show in the launcher
// of a user without a record: Quit stores them as the user's own, and the system folder, which
// the user cannot write in, stays as it was.
TEST(LauncherWindow, TheComputersChoicesShowAndQuitStoresThemAsTheUsersOwn) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-system-choices");
    const std::filesystem::path system = copy.dir + "/system/pikoro";
    const Bytes choices{1, 1, 0, 0, 0, 0, 0, 2};
    std::filesystem::create_directories(system);
    launcher::WriteBytes((system / "preferencesdlg.raw").string(), choices);
    std::filesystem::permissions(system, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    const auto [run, dialog] = StartLauncher(x.Display(), copy, {});
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    ClickQuit(x.Display(), dialog);
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "Quit did not end the program";
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), choices);
    std::filesystem::permissions(system, std::filesystem::perms::owner_all);
    std::vector<std::string> inSystem;
    for (const auto& entry : std::filesystem::directory_iterator(system)) {
        inSystem.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(inSystem, std::vector<std::string>{"preferencesdlg.raw"});
    EXPECT_EQ(launcher::ReadBytes((system / "preferencesdlg.raw").string()), choices);
}

TEST(LauncherWindow, ClosingTheWindowPlaysNothingAndLeavesTheFileAsItWas) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const replay::WindowManager manager(x.Display(),
                                        {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"}});
    ASSERT_TRUE(manager.Ready()) << "openbox did not start: " << manager.Said();
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-close");
    const Bytes stored{1, 0, 0x12, 0x34, 0, 0, 0, 2};
    launcher::WriteBytes(copy.preferencesFile, stored);
    const std::string wav = copy.dir + "/out.wav";
    const auto [run, dialog] = StartLauncher(x.Display(), copy, {"--audio-out", wav});
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    // The boxes change, then the window manager closes the window (its close box, Alt+F4).
    launcher::SendKeys(x.Display(), dialog, "alt+m alt+g alt+F4");
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "closing did not end the program";
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), stored);
    EXPECT_FALSE(std::filesystem::exists(wav)) << "the game started";
}

struct HelpCase {
    const char* name;
    std::map<std::string, std::string> language; // added to the run's environment
    const char* title;
    const char* page; // under the data folder
};

void PrintTo(const HelpCase& c, std::ostream* out) { *out << c.name; }

class LauncherHelp : public ::testing::TestWithParam<HelpCase> {};

TEST_P(LauncherHelp, HelpOpensThePageOfTheDesktopsLanguageAndTheWindowStays) {
    const HelpCase& c = GetParam();
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy(std::string("launcher-help-") + c.name);
    auto environment = copy.Environment(x.Display());
    if (c.language.count("LOCPATH")) {
        // A French locale of the test's own.
        environment["LOCPATH"] = replay::MakeFrenchLocale(copy.dir);
        ASSERT_NE(environment["LOCPATH"], "") << "localedef failed";
    }
    for (const auto& [name, value] : c.language) {
        if (name != "LOCPATH") {
            environment[name] = value;
        }
    }
    const replay::Started run = replay::StartProgram(copy.program, {}, environment);
    const Window dialog = launcher::WaitForWindow(x.Display(), run.pid, c.title);
    ASSERT_TRUE(dialog.Found()) << "no launcher window titled " << c.title;
    launcher::SendKeys(x.Display(), dialog, c.language.empty() ? "alt+h" : "alt+a");
    replay::PollUntil([&] { return !launcher::ReadBytes(copy.openedPagesFile).empty(); }, 60);
    const Bytes opened = launcher::ReadBytes(copy.openedPagesFile);
    EXPECT_EQ(std::string(opened.begin(), opened.end()), copy.dataDir + "/" + c.page + "\n");
    EXPECT_TRUE(launcher::WaitForWindow(x.Display(), run.pid, c.title, 1).Found())
        << "the launcher went away";
    // Ctrl+Q is the Quit command while the launcher is in front.
    launcher::SendKeys(x.Display(), dialog, "ctrl+q");
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "Ctrl+Q did not end the program";
    EXPECT_EQ(result.status, 0) << result.errorOutput;
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, LauncherHelp,
    ::testing::Values(HelpCase{"English", {}, kEnglishTitle, "help/index.html"},
                      HelpCase{"French",
                               {{"LOCPATH", ""}, {"LC_ALL", "fr_FR.UTF-8"}},
                               kFrenchTitle,
                               "help/fr/index.html"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

// With no xdg-open on PATH, Help says on the standard error stream that no browser could be
// opened and which page to read; the window stays.
TEST(LauncherWindow, WithoutXdgOpenHelpSaysWhichPageToRead) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-help-no-xdg-open");
    auto environment = copy.Environment(x.Display());
    environment["PATH"] = copy.dir + "/no-programs";
    const replay::Started run = replay::StartProgram(copy.program, {}, environment);
    const Window dialog = launcher::WaitForWindow(x.Display(), run.pid, kEnglishTitle);
    ASSERT_TRUE(dialog.Found()) << "no launcher window";
    launcher::SendKeys(x.Display(), dialog, "alt+h");
    const std::string line = "pikoro: no browser could be opened (xdg-open is missing); the help "
                             "page to read is " +
                             copy.dataDir + "/help/index.html\n";
    std::string said;
    for (int attempt = 0; attempt < 100 && said.find(line) == std::string::npos; ++attempt) {
        usleep(100000);
        const Bytes written = launcher::ReadBytes(run.errorPath);
        said.assign(written.begin(), written.end());
    }
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_TRUE(launcher::WaitForWindow(x.Display(), run.pid, kEnglishTitle, 1).Found())
        << "the launcher went away";
    launcher::SendKeys(x.Display(), dialog, "ctrl+q");
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "Ctrl+Q did not end the program";
    EXPECT_EQ(result.status, 0) << result.errorOutput;
}

// Without its window the launcher would wait for a Quit command that cannot come: it says what
// is missing and the program ends at once with status 1.
TEST(LauncherWindow, WithoutItsDescriptionTheProgramSaysSoAndExits1) {
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-no-description", false);
    auto environment = copy.Environment("");
    environment["SDL_VIDEODRIVER"] = "offscreen"; // no box can show: the message goes to stderr
    const replay::Started run = replay::StartProgram(copy.program, {}, environment);
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "the program hangs";
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.errorOutput.find("its description is missing: " + copy.dataDir + "/launcher.ui"),
        std::string::npos)
        << result.errorOutput;
    // The record is written back as always, here with the built-in values.
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), (Bytes{0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(LauncherWindow, ADescriptionWithoutTheWindowShowsAMessageBoxAndExits1) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-no-dialog", false);
    replay::WriteFile(copy.dataDir + "/launcher.ui",
                      "<interface><object class=\"GtkWindow\" id=\"Other\"/></interface>\n");
    const replay::Started run =
        replay::StartProgram(copy.program, {}, copy.Environment(x.Display()));
    // The message box names no process: it is found by its title.
    const Window box = launcher::WaitForWindow(x.Display(), 0, "Pikoro cannot start");
    ASSERT_TRUE(box.Found()) << "no message box";
    launcher::SendKeys(x.Display(), box, "Return");
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "the box did not end the program";
    EXPECT_EQ(result.status, 1);
}

// A description cut short still builds a window named "Dialog", without some of what the
// launcher needs: the box says what is missing, and the program ends with status 1.
TEST(LauncherWindow, ACutDescriptionShowsAMessageBoxAndExits1) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const Bytes whole = launcher::ReadBytes(std::string(PIKORO_BUILD_DIR) + "/data/launcher.ui");
    const std::string description(whole.begin(), whole.end());
    const struct {
        const char* cutBefore;
        const char* says;
    } cases[] = {
        {"<object class=\"GtkBox\">", "it holds no control 230"}, // the window, nothing in it
        {"<object class=\"GtkCheckButton\" id=\"556\">", "it holds no control 556"},
        {"<object class=\"GtkButtonBox\">", "no button sends the command 'help'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cutBefore);
        const size_t cut = description.find(c.cutBefore);
        ASSERT_NE(cut, std::string::npos);
        const ProgramCopy copy = launcher::MakeProgramCopy("launcher-cut-description", false);
        replay::WriteFile(copy.dataDir + "/launcher.ui", description.substr(0, cut));
        const replay::Started run =
            replay::StartProgram(copy.program, {}, copy.Environment(x.Display()));
        const Window box = launcher::WaitForWindow(x.Display(), 0, "Pikoro cannot start", 60);
        ASSERT_TRUE(box.Found()) << "no message box";
        launcher::SendKeys(x.Display(), box, "Return");
        replay::RunResult result;
        ASSERT_TRUE(launcher::EndsWithin(run, 30, &result)) << "the box did not end the program";
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.errorOutput.find(copy.dataDir + "/launcher.ui: " + c.says),
                  std::string::npos)
            << result.errorOutput;
    }
}

TEST(LauncherWindow, WithoutADisplayTheLauncherSaysSoAndExits1) {
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-no-display");
    auto environment = copy.Environment("");
    environment["SDL_VIDEODRIVER"] = "offscreen";
    environment["WAYLAND_DISPLAY"] = "";
    const replay::Started run = replay::StartProgram(copy.program, {}, environment);
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(run, 10, &result)) << "the program hangs";
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.errorOutput.find("no display was found"), std::string::npos)
        << result.errorOutput;
}

// --no-launcher plays with what the launcher stored; a scripted run never opens the launcher and
// plays with the built-in values whatever is stored.
TEST(LauncherWindow, NoLauncherPlaysWithTheStoredChoicesAndScriptedRunsWithTheBuiltInOnes) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy copy = launcher::MakeProgramCopy("launcher-skipped");
    const Bytes stored{1, 0, 0, 0, 0, 0, 0, 2};
    launcher::WriteBytes(copy.preferencesFile, stored);

    const std::string quietWav = copy.dir + "/stored.wav";
    const replay::Started run = replay::StartProgram(
        copy.program, {"--no-launcher", "--audio-out", quietWav}, copy.Environment(x.Display()));
    const Window game = launcher::WaitForGameWindow(x.Display(), run.pid);
    ASSERT_TRUE(game.Found()) << "no game window";
    EXPECT_EQ(game.width, 640);
    usleep(2000000);
    EXPECT_EQ(QuitTheGame(x.Display(), run, game).status, 0);
    const replay::Wav quiet = replay::LoadWav(quietWav);
    ASSERT_GT(quiet.Frames(), 44100u);
    EXPECT_EQ(quiet.PeakIn(0, quiet.Frames()), 0);

    const std::string scriptedWav = copy.dir + "/scripted.wav";
    replay::WriteFile(copy.dir + "/script.txt", "at 120 quit\n");
    const replay::Started scripted =
        replay::StartProgram(copy.program,
                             {"--window", "--deterministic", "--script", copy.dir + "/script.txt",
                              "--audio-out", scriptedWav},
                             copy.Environment(x.Display()));
    replay::RunResult result;
    ASSERT_TRUE(launcher::EndsWithin(scripted, 60, &result)) << "the scripted run waited";
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_GT(replay::LoadWav(scriptedWav).PeakIn(0, 121 * replay::kFramesPerTurn), 1000);
    EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), stored);
}

// Waits, at most 60 s, until the run has written `seconds` of sound to its --audio-out file;
// false when it ended or took longer.
bool WaitForSound(const replay::Started& run, const std::string& wav, int seconds) {
    const std::uintmax_t bytes = 44 + std::uintmax_t{44100} * 4 * seconds;
    for (int tenths = 0; tenths < 600; ++tenths) {
        std::error_code error;
        if (std::filesystem::file_size(wav, error) >= bytes && !error) {
            return true;
        }
        if (kill(run.pid, 0) != 0) {
            return false;
        }
        usleep(100000);
    }
    return false;
}

// Morpion and Taquin with the "No music" box stored by the launcher, read by the real program
// past it: no music, only their effects (Morpion's fanfare of a new match, about 1.7 s); with the
// box unchecked their music plays to the end.
TEST(LauncherWindow, TheStoredNoMusicBoxSilencesMorpionAndTaquinButNotTheirEffects) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    constexpr int kSeconds = 5, kLastSeconds = 2;
    const struct {
        const char* game;
        uint8_t noMusic;
        bool effectAtTheStart;
    } cases[] = {
        {"morpion", 1, true}, {"morpion", 0, true}, {"taquin", 1, false}, {"taquin", 0, false}};
    for (const auto& c : cases) {
        const std::string name = std::string(c.game) + (c.noMusic ? " without music" : "");
        const ProgramCopy copy = launcher::MakeProgramCopy(std::string("launcher-no-music-") +
                                                           c.game + std::to_string(c.noMusic));
        launcher::WriteBytes(copy.preferencesFile, {c.noMusic, 0, 0, 0, 0, 0, 0, 2});
        const std::string wav = copy.dir + "/sound.wav";
        const replay::Started run = replay::StartProgram(
            copy.program, {"--no-launcher", "--launch", c.game, "--audio-out", wav},
            copy.Environment(x.Display()));
        const Window game = launcher::WaitForGameWindow(x.Display(), run.pid, 60);
        if (!game.Found()) {
            kill(run.pid, SIGKILL);
        }
        ASSERT_TRUE(game.Found()) << name << ": no game window";
        EXPECT_TRUE(WaitForSound(run, wav, kSeconds)) << name;
        EXPECT_EQ(QuitTheGame(x.Display(), run, game).status, 0) << name;
        const replay::Wav sound = replay::LoadWav(wav);
        ASSERT_GE(sound.Frames(), size_t{44100} * kSeconds) << name;
        const size_t lastFrames = size_t{44100} * kLastSeconds;
        const int end = sound.PeakIn(sound.Frames() - lastFrames, lastFrames);
        const int all = sound.PeakIn(0, sound.Frames());
        if (c.noMusic) {
            EXPECT_EQ(end, 0) << name;
            EXPECT_EQ(c.effectAtTheStart ? all > 1000 : all == 0, true) << name << ": " << all;
        } else {
            EXPECT_GT(end, 1000) << name;
        }
    }
}

// Where the choices cannot be saved anywhere, the launcher says so in a line under its buttons
// (the window grows by it) and the standard error stream says so once the launcher is left; the
// old file stays. With both settings paths taken by folders, and, when the test may mount one, on
// a full disk.
TEST(LauncherWindow, NowhereToSaveShowsALineUnderTheButtonsAndKeepsTheOldFile) {
    replay::XServer x;
    ASSERT_FALSE(x.Display().empty()) << "Xvfb did not start";
    const ProgramCopy plain = launcher::MakeProgramCopy("launcher-can-save");
    const auto [plainRun, plainDialog] = StartLauncher(x.Display(), plain, {});
    ASSERT_TRUE(plainDialog.Found()) << "no launcher window";
    launcher::SendKeys(x.Display(), plainDialog, "ctrl+q");
    replay::RunResult plainResult;
    ASSERT_TRUE(launcher::EndsWithin(plainRun, 30, &plainResult));
    EXPECT_EQ(plainResult.errorOutput.find("cannot be saved"), std::string::npos);

    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "a full disk" : "both settings paths are folders");
        const ProgramCopy copy = launcher::MakeProgramCopy("launcher-nowhere-to-save");
        auto environment = copy.Environment(x.Display());
        if (fullDisk) {
            if (mount("tmpfs", copy.dataDir.c_str(), "tmpfs", 0, "size=64k") != 0) {
                std::printf("no small file system can be mounted here (%s): the full disk is not "
                            "tried\n",
                            std::strerror(errno));
                continue;
            }
            for (const char* part :
                 {"gfx", "audio", "help", "locale", "launcher.css", "launcher.ui"}) {
                std::filesystem::create_symlink(std::string(PIKORO_BUILD_DIR) + "/data/" + part,
                                                copy.dataDir + "/" + part);
            }
            launcher::WriteBytes(copy.preferencesFile, {1, 0, 0, 0, 0, 0, 0, 2});
            environment["XDG_CONFIG_HOME"] = copy.dataDir + "/config";
            replay::FillFileSystem(copy.dataDir);
        } else {
            std::filesystem::create_directories(copy.preferencesFile);
            std::filesystem::create_directories(copy.dir + "/config/pikoro/preferencesdlg.raw");
        }
        const replay::Started run = replay::StartProgram(copy.program, {}, environment);
        const Window dialog = launcher::WaitForWindow(x.Display(), run.pid, kEnglishTitle, 60);
        EXPECT_TRUE(dialog.Found()) << "no launcher window";
        EXPECT_GT(dialog.height, plainDialog.height + 10) << "no line under the buttons";
        if (dialog.Found()) {
            launcher::SendKeys(x.Display(), dialog, "alt+m ctrl+q");
        }
        replay::RunResult result;
        EXPECT_TRUE(launcher::EndsWithin(run, 30, &result)) << "Quit did not end the program";
        EXPECT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_NE(result.errorOutput.find("pikoro: the choices cannot be saved in"),
                  std::string::npos)
            << result.errorOutput;
        if (fullDisk) {
            EXPECT_EQ(launcher::ReadBytes(copy.preferencesFile), (Bytes{1, 0, 0, 0, 0, 0, 0, 2}));
            umount2(copy.dataDir.c_str(), MNT_DETACH);
        }
    }
}
} // namespace

// Failures say so: exit statuses at start-up, one line on the standard error stream for each
// alert and for a missing sound device, an open alert that SIGTERM and SIGINT still end, and a
// missing or damaged picture or sound told once however often its screen is entered.
#include "Desktop.h"
#include "platform/system/Message.h"
#include "support/MenuEntry.h"
#include "support/Replay.h"
#include "support/ReplayFrames.h"
#include "support/ReplayRun.h"
#include "support/ScratchData.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <sys/wait.h>

namespace {

// The box's body holds both texts: the window manager cuts a long title.
TEST(Alert, ShowsBothTextsInItsBodyAndOneLineOnTheStandardErrorStream) {
    const char* title = "Impossible to load graphic file : /home/child/pikoro/data/gfx/w.tga";
    EXPECT_EQ(MessageBody("erreur", title), std::string(title) + "\n\nerreur");
    EXPECT_EQ(MessageLine("two\nlines", "title"), "pikoro: title: two lines");
}

// The environment of a desktop in French, with a French locale built in folder; empty when the
// locale cannot be built.
std::map<std::string, std::string> FrenchDesktop(const std::string& folder) {
    const std::string locales = replay::MakeFrenchLocale(folder);
    if (locales.empty()) {
        return {};
    }
    return {{"LOCPATH", locales},
            {"LC_ALL", "fr_FR.UTF-8"},
            {"LANG", "fr_FR.UTF-8"},
            {"LANGUAGE", "fr_FR.UTF-8"}};
}

// A copy of the program in a folder of its own, with or without an empty data folder.
std::string CopyOfTheProgram(const std::string& dir, bool withEmptyDataFolder) {
    const std::string copy = dir + "/pikoro";
    replay::Output("cp '" + std::string(PIKORO_BUILD_DIR) + "/pikoro' '" + copy + "'" +
                   (withEmptyDataFolder ? " && mkdir '" + dir + "/data'" : ""));
    return copy;
}

// The data folder is there but the cursor picture is not: its message, then status 1.
TEST(StartUpFailure, WithoutTheCursorPictureItExits1) {
    const std::string dir = replay::MakeWorkDir("no-cursor-picture");
    const std::string copy = CopyOfTheProgram(dir, true);
    replay::WriteFile(dir + "/script.txt", "at 5 quit\n");
    const replay::RunResult run = replay::RunProgram(
        copy, {"--no-launcher", "--window", "--deterministic", "--script", dir + "/script.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.errorOutput.find("Impossible to load graphic file : " + dir + "/data/gfx/arrow.tga"),
        std::string::npos)
        << run.errorOutput;
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Without a sound device the game plays silently and says so once.
TEST(StartUpFailure, WithoutASoundDeviceItSaysSoOnce) {
    const std::string dir = replay::MakeWorkDir("no-sound-device-said");
    replay::WriteFile(dir + "/script.txt", "at 30 quit\n");
    const replay::RunResult run =
        replay::RunPikoro({"--no-launcher", "--window", "--script", dir + "/script.txt"},
                          {{"SDL_AUDIODRIVER", "pikoro-no-such-driver"}});
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    EXPECT_EQ(Count(run.errorOutput, "pikoro: no sound device could be opened"), 1u)
        << run.errorOutput;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AlertInterrupted : public ::testing::TestWithParam<int> {};

// The missing data folder's alert, open on a real display: its line is on the standard error
// stream at once, and SIGTERM or SIGINT end the program and take the box away.
TEST_P(AlertInterrupted, BySignalEndsTheProgramAndTheBox) {
    desktop::Session session("alert-signal-" + std::to_string(GetParam()));
    ASSERT_TRUE(session.Ready());
    const std::string copy = CopyOfTheProgram(session.Folder(), false);
    const replay::Started run =
        replay::StartProgram(copy, {"--no-launcher", "--window"}, session.Environment());
    const std::string line =
        "pikoro: Impossible to start game: The data folder was not found: " + session.Folder() +
        "/data\n";
    EXPECT_TRUE(desktop::WaitUntil([&] { return ReadAll(run.errorPath) == line; }, 30))
        << ReadAll(run.errorPath);
    const auto alertShown = [&] { return session.HasWindowNaming("\"Impossible to start game\""); };
    EXPECT_TRUE(desktop::WaitUntil(alertShown, 30)) << "no alert";
    kill(run.pid, GetParam());
    int status = 0;
    EXPECT_TRUE(
        desktop::WaitUntil([&] { return waitpid(run.pid, &status, WNOHANG) == run.pid; }, 30))
        << "still running with the alert open";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam());
    EXPECT_TRUE(desktop::WaitUntil([&] { return !alertShown(); }, 30)) << "the alert stayed open";
    replay::WaitForPikoro(run, 10);
}

INSTANTIATE_TEST_SUITE_P(Signals, AlertInterrupted, ::testing::Values(SIGTERM, SIGINT));

// Every game of the menu, then Morpion and Taquin once more (they load the star field, the music
// and a click of their own); never the quit picture.
using replay::Game;
const Game kTourStops[] = {Game::SliceGame, Game::Musical, Game::Memory,
                           Game::BlocGame,  Game::Taquin,  Game::Morpion,
                           Game::Matching,  Game::Morpion, Game::Taquin};
constexpr int kTourStart = 5;
constexpr int kTurnsPerStop = 70;
// The turn the tour ends in.
constexpr int kTourEnd = kTourStart + kTurnsPerStop * static_cast<int>(std::size(kTourStops));

// A press on every stop, Escape 40 turns later, back on the menu for 28 turns.
std::string TourScript() {
    std::string script;
    int turn = kTourStart;
    for (Game stop : kTourStops) {
        script += replay::EnterGame(stop, turn, turn + 1).Lines() +
                  frames::MouseLine(turn + 2, 5, 5) + "at " + std::to_string(turn + 40) +
                  " key escape down\nat " + std::to_string(turn + 41) + " key escape up\n";
        turn += kTurnsPerStop;
    }
    return script;
}

// The lines of text that hold part.
std::vector<std::string> LinesWith(const std::string& text, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(part) != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

// A file of the data folder broken one way, and the line that tells of it.
struct BrokenFile {
    const char* name;      // for the test's name
    const char* file;      // under the program's folder
    bool missing;          // missing, or replaced by a few bytes of garbage
    const char* telling;   // the line, PATH standing for the file's full path
    bool inFrench = false; // run on a French desktop: a scripted run still speaks English
};

void PrintTo(const BrokenFile& broken, std::ostream* out) { *out << broken.name; }

constexpr char kPictureMissing[] = "pikoro: Impossible to load graphic file : PATH: This picture "
                                   "file is missing. Reinstall Pikoro to put it back.";
constexpr char kPictureDamaged[] =
    "pikoro: Impossible to load graphic file : PATH: This picture file is damaged and cannot be "
    "read. Reinstall Pikoro to repair it.";
constexpr char kSoundMissing[] = "pikoro: cannot load sound PATH: the file is missing";
constexpr char kSoundDamaged[] = "pikoro: cannot load sound PATH: the file is damaged";

class BrokenFileTour : public ::testing::TestWithParam<BrokenFile> {};

// A copy of the program whose data folder has one file missing or damaged, toured through every
// game and back to the menu nine times: exactly one line tells of the file, missing or damaged,
// and the tour ends normally.
TEST_P(BrokenFileTour, TellsOfTheFileOnceInTheRun) {
    const BrokenFile& broken = GetParam();
    scratch::ScratchData data(std::string("broken-file-tour-") + broken.name);
    ASSERT_TRUE(data.Break(broken.file, scratch::Damage::Missing));
    const std::string base = std::filesystem::canonical(data.Base()).string();
    if (!broken.missing) {
        ASSERT_TRUE(replay::WriteFile(base + "/" + broken.file, "\x01\x7fnot what it says"));
    }
    const std::string copy = CopyOfTheProgram(base, false);
    replay::WriteFile(base + "/script.txt",
                      TourScript() + "at " + std::to_string(kTourEnd) + " quit\n");
    const std::map<std::string, std::string> language =
        broken.inFrench ? FrenchDesktop(base) : std::map<std::string, std::string>{};
    ASSERT_EQ(language.empty(), !broken.inFrench) << "localedef failed";
    const replay::RunResult run = replay::WaitForPikoro(replay::StartProgram(
        copy, {"--no-launcher", "--window", "--deterministic", "--script", base + "/script.txt"},
        language));
    EXPECT_EQ(run.status, 0) << run.errorOutput;
    std::string telling = broken.telling;
    telling.replace(telling.find("PATH"), 4, base + "/" + broken.file);
    EXPECT_EQ(LinesWith(run.errorOutput, broken.file), std::vector<std::string>{telling})
        << run.errorOutput;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTour,
    ::testing::Values(
        BrokenFile{"MenuPictureMissing", "data/gfx/maingames.tga", true, kPictureMissing},
        BrokenFile{"MenuPictureDamaged", "data/gfx/maingames.tga", false, kPictureDamaged},
        BrokenFile{"StarFieldMissing", "data/gfx/backstars.tga", true, kPictureMissing},
        BrokenFile{"StarFieldDamaged", "data/gfx/backstars.tga", false, kPictureDamaged},
        BrokenFile{"EffectMissing", "data/audio/click1.ogg", true, kSoundMissing},
        BrokenFile{"EffectDamaged", "data/audio/click1.ogg", false, kSoundDamaged},
        BrokenFile{"MusicMissing", "data/audio/ingame03.ogg", true, kSoundMissing},
        BrokenFile{"MusicDamaged", "data/audio/ingame03.ogg", false, kSoundDamaged},
        BrokenFile{"MenuPictureMissingOnAFrenchDesktop", "data/gfx/maingames.tga", true,
                   kPictureMissing, true},
        BrokenFile{"MusicDamagedOnAFrenchDesktop", "data/audio/ingame03.ogg", false, kSoundDamaged,
                   true}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// Memory's picture on the menu: still while the pointer rests on no picture, gone under Morpion.
const frames::Box kMemoryPicture = {230, 170, 400, 280};

// True when the window shows Memory's picture as the menu frame shows it.
bool ShowsTheMenu(const replay::Image& shot, const replay::Image& menu) {
    const auto whole = [](const replay::Image& frame) {
        return frame.width == 640 && frame.height == 480;
    };
    return whole(shot) && whole(menu) &&
           frames::CountDifferencesIn(shot, menu, kMemoryPicture, 24) < 500;
}

// The pixels of Memory's picture that are not black.
int LitPixels(const replay::Image& shot) {
    int lit = 0;
    for (int y = kMemoryPicture.top; y < kMemoryPicture.bottom; ++y) {
        for (int x = kMemoryPicture.left; x < kMemoryPicture.right; ++x) {
            lit += (shot.Rgb(x, y) & 0xF0F0F0) != 0;
        }
    }
    return lit;
}

// A copy of the program whose data folder has one file replaced by a few bytes of garbage,
// started on a real display without a script.
class BrokenFileOnTheDesktop : public ::testing::Test {
  protected:
    void Start(const std::string& name, const std::string& brokenFile,
               const std::map<std::string, std::string>& language = {}) {
        session = std::make_unique<desktop::Session>(name);
        ASSERT_TRUE(session->Ready());
        data = std::make_unique<scratch::ScratchData>(name);
        ASSERT_TRUE(data->Break(brokenFile, scratch::Damage::Missing));
        const std::string base = std::filesystem::canonical(data->Base()).string();
        file = base + "/" + brokenFile;
        ASSERT_TRUE(replay::WriteFile(file, "\x01\x7fnot what it says"));
        std::map<std::string, std::string> environment = session->Environment();
        environment.insert(language.begin(), language.end());
        run = replay::StartProgram(CopyOfTheProgram(base, false), {"--no-launcher", "--window"},
                                   environment);
    }
    // The damaged picture's box comes with the title, the line of the title and the sentence is
    // on the standard error stream, and Return takes the box away.
    void ExpectABoxThatReturnAnswers(const std::string& title, const std::string& sentence) {
        const std::string alert = session->WaitForWindowNaming("\"" + title + "\"", 60);
        ASSERT_FALSE(alert.empty()) << ReadAll(run.errorPath);
        EXPECT_EQ(ReadAll(run.errorPath), "pikoro: " + title + ": " + sentence + "\n");
        session->Run("xdotool windowactivate --sync " + alert + " key Return");
        EXPECT_TRUE(desktop::WaitUntil([&] { return !session->HasWindowNaming(title); }, 30))
            << "Return left the box open";
    }
    void TearDown() override {
        if (run.pid > 0 && desktop::IsAlive(run.pid)) {
            kill(run.pid, SIGKILL);
            replay::WaitForPikoro(run, 30);
        }
    }
    // With the menu on the screen: twice into Morpion and back to the menu with Escape, then out
    // through the quit picture, each step once the screen shows the last; empty when every step
    // was seen through, else the step that was not.
    std::string MorpionTwiceThenQuit() {
        const std::string window = session->WaitForWindow("^Pikoro$");
        session->Run("xdotool windowactivate --sync " + window + " mousemove --window " + window +
                     " 60 350");
        // The menu once two screenshots in a row agree and Memory's picture is not black.
        replay::Image menu, previous;
        if (!desktop::WaitUntil(
                [&] {
                    menu = session->Screenshot(window);
                    const bool still =
                        ShowsTheMenu(menu, previous) && LitPixels(menu) > 170 * 110 / 2;
                    previous = menu;
                    return still;
                },
                60)) {
            return "the menu never came";
        }
        const auto showsTheMenu = [&] { return ShowsTheMenu(session->Screenshot(window), menu); };
        for (int entry = 0; entry < 2; ++entry) {
            session->Run("xdotool mousemove --window " + window + " 528 355 click 1");
            if (!desktop::WaitUntil([&] { return !showsTheMenu(); }, 60)) {
                return "Morpion never came";
            }
            session->Run("xdotool key Escape");
            if (!desktop::WaitUntil(showsTheMenu, 60)) {
                return "the menu never came back";
            }
        }
        session->Run("xdotool mousemove --window " + window + " 593 447 click 1");
        return "";
    }
    std::unique_ptr<desktop::Session> session;
    std::unique_ptr<scratch::ScratchData> data;
    std::string file; // the broken file's full path
    replay::Started run;
};

// The damaged star field is a real box with the file's path in its title, its sentence on the
// standard error stream, and Return takes the box away.
TEST_F(BrokenFileOnTheDesktop, APictureIsABoxThatReturnAnswers) {
    ASSERT_NO_FATAL_FAILURE(Start("broken-picture-desktop", "data/gfx/backstars.tga"));
    ExpectABoxThatReturnAnswers(
        "Impossible to load graphic file : " + file,
        "This picture file is damaged and cannot be read. Reinstall Pikoro to repair it.");
}

// On a French desktop the same box and line are in French, without the launcher ever shown.
TEST_F(BrokenFileOnTheDesktop, APictureIsABoxInTheDesktopsLanguage) {
    const std::string folder = replay::MakeWorkDir("broken-picture-desktop-french-locale");
    const std::map<std::string, std::string> french = FrenchDesktop(folder);
    ASSERT_FALSE(french.empty()) << "localedef failed";
    ASSERT_NO_FATAL_FAILURE(
        Start("broken-picture-desktop-french", "data/gfx/backstars.tga", french));
    ExpectABoxThatReturnAnswers("Impossible de charger le fichier d’image : " + file,
                                "Ce fichier d’image est abîmé et ne peut pas être lu. Réinstallez "
                                "Pikoro pour le réparer.");
}

// The damaged music of Morpion, played by hand on a real display: loaded at each of Morpion's two
// entries, one line tells of it, and the game carries on to the quit picture.
TEST_F(BrokenFileOnTheDesktop, ASoundIsOneLineWhileItsScreensComeAndGo) {
    ASSERT_NO_FATAL_FAILURE(Start("broken-sound-desktop", "data/audio/ingame03.ogg"));
    EXPECT_EQ(MorpionTwiceThenQuit(), "");
    const replay::RunResult result = replay::WaitForPikoro(run, 60);
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(
        LinesWith(result.errorOutput, file),
        std::vector<std::string>{"pikoro: cannot load sound " + file + ": the file is damaged"})
        << result.errorOutput;
}

} // namespace

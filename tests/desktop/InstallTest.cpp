// The install: into a scratch DESTDIR, the program, its launcher window's module, its data, its
// catalogues and its desktop files where the desktop looks for them; the installed program,
// started from another folder, finds its data in ../share/pikoro and shows the menu, and its
// launcher loads the module and speaks French on a French desktop; a second install and a run
// change nothing; make uninstall takes it all away again.
#include "input/Desktop.h"
#include "support/Replay.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

const std::string kPrefix = "/usr";

// Installs the build into destdir under kPrefix; returns what cmake printed, and its status.
std::string Install(const std::string& destdir) {
    return replay::Output("DESTDIR='" + destdir + "' '" PIKORO_CMAKE_COMMAND "' --install '" +
                          PIKORO_BUILD_DIR + "' --prefix " + kPrefix + " 2>&1; echo status=$?");
}

// Every file under the folder, relative to it.
std::set<std::string> FilesUnder(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        files.insert(fs::relative(entry.path(), folder).string());
    }
    return files;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of a key of the desktop entry, empty when it has none.
std::string EntryValue(const std::string& entryPath, const std::string& key) {
    std::istringstream lines(ReadAll(entryPath));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + "=", 0) == 0) {
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

// The class of an X window: the second name of its WM_CLASS.
std::string WindowClass(const desktop::Session& session, const std::string& window) {
    const std::string property = session.Run("xprop -id " + window + " WM_CLASS");
    const size_t comma = property.find("\", \"");
    const size_t end = property.rfind('"');
    return comma == std::string::npos || end <= comma + 4
               ? ""
               : property.substr(comma + 4, end - comma - 4);
}

// Asks the program's window to quit with Ctrl+Q, sent again while it has not ended (a window
// that has only just appeared may not take keys yet), and returns how it ended.
replay::RunResult QuitWithCtrlQ(const desktop::Session& session, const replay::Started& run,
                                const std::string& window) {
    for (int attempt = 0; attempt < 6 && desktop::IsAlive(run.pid); ++attempt) {
        session.Focus(window);
        session.Run("xdotool key ctrl+q");
        desktop::WaitUntil([&] { return !desktop::IsAlive(run.pid); }, 10);
    }
    return replay::WaitForPikoro(run, 30);
}

// Puts the build's install manifest back as it was when the object ends: the test's installs
// write theirs over it, and a later make uninstall must take away the parent's install, not the
// test's.
class ManifestKept {
  public:
    ManifestKept() : existed(fs::exists(path)), text(existed ? ReadAll(path) : "") {}
    ~ManifestKept() {
        if (existed) {
            replay::WriteFile(path, text);
        } else {
            fs::remove(path);
        }
    }
    ManifestKept(const ManifestKept&) = delete;
    ManifestKept& operator=(const ManifestKept&) = delete;

  private:
    const std::string path = PIKORO_BUILD_DIR "/install_manifest.txt";
    const bool existed;
    const std::string text;
};

// make uninstall, given the install's DESTDIR, leaves no file there, nor the program's folders.
void CheckUninstallTakesItAllAway(const std::string& destdir, const std::string& root) {
    const std::string uninstall = replay::Output(
        "make -s -C '" PIKORO_SOURCE_DIR "' uninstall BUILD='" PIKORO_BUILD_DIR "' DESTDIR='" +
        destdir + "' 2>&1; echo status=$?");
    EXPECT_NE(uninstall.find("status=0"), std::string::npos) << uninstall;
    for (const std::string& file : FilesUnder(destdir)) {
        EXPECT_TRUE(fs::is_directory(destdir + "/" + file)) << file << " is left";
    }
    for (const char* folder : {"share/pikoro", PIKORO_INTERFACE_MODULE_DIR}) {
        EXPECT_FALSE(fs::exists(root + "/" + folder)) << folder;
    }
}

// The installed launcher on a French desktop (the prefix read-only, as installed for the whole
// computer): its window in French; Help, without xdg-open, names the French page installed; Play
// leads to the game window; both windows are of the class the menu entry names.
void CheckTheInstalledLauncherInFrench(const std::string& root) {
    desktop::Session session("install-french-launcher");
    ASSERT_TRUE(session.Ready()) << "no X session";
    const std::string locales = replay::MakeFrenchLocale(session.Folder());
    ASSERT_NE(locales, "") << "localedef failed";
    auto environment = session.Environment();
    environment["LOCPATH"] = locales;
    environment["LC_ALL"] = "fr_FR.UTF-8";
    environment["LANGUAGE"] = "";
    environment["PATH"] = session.Folder() + "/no-programs";
    environment["XDG_CONFIG_HOME"] = session.Folder() + "/config";
    environment["GTK_A11Y"] = "none";
    environment["NO_AT_BRIDGE"] = "1";
    replay::Output("chmod -R a-w '" + root + "'");
    const replay::Started run = replay::StartProgram(root + "/bin/pikoro", {}, environment);
    const std::string launcher = session.WaitForWindowNaming("\"Pikoro : prêt à jouer ?\"");
    EXPECT_NE(launcher, "") << "no French launcher window: " << ReadAll(run.errorPath);
    const std::string wmClass =
        EntryValue(root + "/share/applications/org.pikoro.Pikoro.desktop", "StartupWMClass");
    EXPECT_EQ(wmClass, "pikoro");
    std::string game;
    if (!launcher.empty()) {
        EXPECT_EQ(WindowClass(session, launcher), wmClass);
        session.Focus(launcher);
        session.Run("xdotool key alt+a");
        const std::string line = "pikoro: aucun navigateur n’a pu être ouvert (xdg-open manque) "
                                 "; la page d’aide à lire est " +
                                 root + "/share/pikoro/help/fr/index.html\n";
        EXPECT_TRUE(desktop::WaitUntil(
            [&] { return ReadAll(run.errorPath).find(line) != std::string::npos; }, 30))
            << ReadAll(run.errorPath);
        session.Focus(launcher);
        session.Run("xdotool key Return");
        // Found by its name in the tree, "Pikoro" exactly (xdotool's search would find GTK's
        // own "pikoro" window too).
        game = session.WaitForWindowNaming("\"Pikoro\": (");
        EXPECT_NE(game, "") << "no game window";
    }
    if (game.empty()) {
        kill(run.pid, SIGKILL);
    } else {
        EXPECT_EQ(WindowClass(session, game), wmClass);
    }
    const replay::RunResult result = QuitWithCtrlQ(session, run, game);
    replay::Output("chmod -R u+w '" + root + "'");
    EXPECT_EQ(result.status, 0) << result.errorOutput;
}

TEST(Install, PutsEverythingInItsPlaceAndTheInstalledProgramFindsItsData) {
    const ManifestKept manifest;
    const std::string destdir = replay::MakeWorkDir("install-destdir");
    const std::string root = destdir + kPrefix;
    const std::string first = Install(destdir);
    ASSERT_NE(first.find("status=0"), std::string::npos) << first;

    const std::string icons = "share/icons/hicolor/";
    const std::string module = PIKORO_INTERFACE_MODULE_DIR "/pikoro-interface.so";
    std::vector<std::string> expected = {
        "bin/pikoro",
        module,
        "share/pikoro/gfx/arrow.tga",
        "share/pikoro/gfx/maingames.tga",
        "share/pikoro/audio/musicintro.ogg",
        "share/pikoro/help/index.html",
        "share/pikoro/help/fr/index.html",
        "share/pikoro/locale/fr/LC_MESSAGES/pikoro.mo",
        "share/pikoro/locale/en/LC_MESSAGES/pikoro.mo",
        "share/pikoro/screenshots/menu.png",
        "share/applications/org.pikoro.Pikoro.desktop",
        "share/metainfo/org.pikoro.Pikoro.metainfo.xml",
        "share/man/man6/pikoro.6",
        icons + "scalable/apps/org.pikoro.Pikoro.svg",
    };
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        expected.push_back(icons + folder + "/apps/org.pikoro.Pikoro.png");
    }
    for (const std::string& file : expected) {
        EXPECT_TRUE(fs::is_regular_file(root + "/" + file)) << file;
    }
    EXPECT_FALSE(fs::exists(root + "/bin/data")) << "the data belong in share/pikoro";
    for (const char* stray : {"share/pikoro/CMakeLists.txt", "share/pikoro/Makefile",
                              "share/pikoro/assetgen.stamp", "share/pikoro/CMakeFiles"}) {
        EXPECT_FALSE(fs::exists(root + "/" + std::string(stray))) << stray;
    }
    const replay::Image icon =
        replay::LoadPng(root + "/" + icons + "48x48/apps/org.pikoro.Pikoro.png");
    EXPECT_EQ(icon.width, 48);
    EXPECT_EQ(icon.height, 48);

    // Installing again changes nothing.
    const std::set<std::string> installed = FilesUnder(destdir);
    const std::string second = Install(destdir);
    ASSERT_NE(second.find("status=0"), std::string::npos) << second;
    EXPECT_EQ(second.find("-- Installing:"), std::string::npos) << second;
    EXPECT_EQ(FilesUnder(destdir), installed);

    // Started from another folder, with the prefix read-only, the menu looks as it does from the
    // build folder, and nothing is written into the prefix.
    const std::string elsewhere = replay::MakeWorkDir("install-run-elsewhere");
    replay::WriteFile(elsewhere + "/script.txt",
                      "at 0 mouse 60 350\nat 26 capture " + elsewhere + "/menu.png\nat 27 quit\n");
    replay::Output("chmod -R a-w '" + root + "'");
    const std::string runtime = "XDG_RUNTIME_DIR='" + elsewhere + "' ";
    const std::string run = replay::Output(
        "cd '" + elsewhere + "' && " + runtime + "'" + root +
        "/bin/pikoro' --no-launcher --window --deterministic --script script.txt 2>&1; "
        "echo status=$?");
    replay::Output("chmod -R u+w '" + root + "'");
    EXPECT_NE(run.find("status=0"), std::string::npos) << run;
    EXPECT_EQ(run.find("Impossible to load"), std::string::npos) << run;
    EXPECT_EQ(replay::CompareWithExpected(elsewhere + "/menu.png",
                                          replay::ExpectedPicture("menu", "at-rest")),
              "");
    // The AppStream screenshot shows the menu as the installed program draws it.
    EXPECT_EQ(replay::CompareCaptures(root + "/share/pikoro/screenshots/menu.png",
                                      elsewhere + "/menu.png"),
              "");
    EXPECT_EQ(FilesUnder(destdir), installed);

    // Uninstalled, then installed again for the launcher's runs: they store its preferences,
    // which are no part of the install.
    CheckUninstallTakesItAllAway(destdir, root);
    const std::string again = Install(destdir);
    ASSERT_NE(again.find("status=0"), std::string::npos) << again;
    CheckTheInstalledLauncherInFrench(root);

    // The installed launcher loads its window module: without a display it gets as far as GTK
    // saying so (a module that did not load would be named instead).
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                 "LC_ALL=C XDG_CONFIG_HOME='" +
                                 elsewhere + "/config' " + runtime;
    const std::string launcher = replay::Output("cd '" + elsewhere + "' && " + headless + "'" +
                                                root + "/bin/pikoro' 2>&1; echo status=$?");
    EXPECT_NE(launcher.find("no display was found"), std::string::npos) << launcher;
    EXPECT_EQ(launcher.find("module cannot be loaded"), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("status=1"), std::string::npos) << launcher;
}
} // namespace

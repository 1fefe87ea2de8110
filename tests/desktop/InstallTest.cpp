// The install: into a scratch DESTDIR, the program, its launcher window's module, its data and its
// desktop files where the desktop looks for them; the installed program, started from another
// folder, finds its data in ../share/pikoro and shows the menu, and its launcher loads the module;
// a second install and a run change nothing.
#include "support/Replay.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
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

TEST(Install, PutsEverythingInItsPlaceAndTheInstalledProgramFindsItsData) {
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
        "share/pikoro/locale/fr/LC_MESSAGES/pikoro.mo",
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
    const std::string run = replay::Output(
        "cd '" + elsewhere + "' && '" + root +
        "/bin/pikoro' --no-launcher --window --deterministic --script script.txt 2>&1; "
        "echo status=$?");
    replay::Output("chmod -R u+w '" + root + "'");
    EXPECT_NE(run.find("status=0"), std::string::npos) << run;
    EXPECT_EQ(run.find("Impossible to load"), std::string::npos) << run;
    EXPECT_EQ(replay::CompareWithExpected(elsewhere + "/menu.png",
                                          replay::ExpectedPicture("menu", "at-rest")),
              "");
    EXPECT_EQ(FilesUnder(destdir), installed);

    // The installed launcher loads its window module: without a display it gets as far as GTK
    // saying so (a module that did not load would be named instead). It stores its preferences
    // as it ends, so this comes last.
    const std::string headless = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "
                                 "LC_ALL=C XDG_CONFIG_HOME='" +
                                 elsewhere + "/config' ";
    const std::string launcher = replay::Output("cd '" + elsewhere + "' && " + headless + "'" +
                                                root + "/bin/pikoro' 2>&1; echo status=$?");
    EXPECT_NE(launcher.find("no display was found"), std::string::npos) << launcher;
    EXPECT_EQ(launcher.find("module cannot be loaded"), std::string::npos) << launcher;
    EXPECT_NE(launcher.find("status=1"), std::string::npos) << launcher;
}
} // namespace

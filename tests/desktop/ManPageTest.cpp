// The manual page pikoro.6: shown by man without a warning, and naming every option and key that
// --help names, with the same help.
#include "support/Replay.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {
const std::string kManPage = std::string(PIKORO_BUILD_DIR) + "/pikoro.6";

// The text with every run of white space made one space.
std::string Squeezed(const std::string& text) {
    std::istringstream words(text);
    std::string word, out;
    while (words >> word) {
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

// The page as man shows it, on lines long enough that nothing is wrapped.
std::string ShownPage() {
    return replay::Output("LC_ALL=C MANWIDTH=2000 man -l '" + kManPage + "' 2>&1");
}

// The entries of --help: each "  name  help" line with the lines that carry its help on.
std::vector<std::pair<std::string, std::string>> HelpEntries() {
    std::vector<std::pair<std::string, std::string>> entries;
    std::istringstream lines(
        replay::Output("'" + std::string(PIKORO_BUILD_DIR) + "/pikoro' --help"));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  ", 0) != 0) {
            continue;
        }
        if (line[2] != ' ') {
            const size_t gap = line.find("  ", 2);
            entries.push_back(
                {line.substr(2, gap - 2), gap == std::string::npos ? "" : line.substr(gap)});
        } else if (!entries.empty()) {
            entries.back().second += " " + line;
        }
    }
    return entries;
}

TEST(ManPage, ManShowsItWithoutAWarning) {
    const std::string warnings =
        replay::Output("LC_ALL=C MANWIDTH=80 man --warnings -l '" + kManPage + "' 2>&1 >/dev/null");
    EXPECT_EQ(warnings, "");
    EXPECT_NE(ShownPage().find("PIKORO(6)"), std::string::npos);
}

TEST(ManPage, NamesEveryOptionAndKeyOfHelpWithTheSameHelp) {
    const std::string page = Squeezed(ShownPage());
    const auto entries = HelpEntries();
    ASSERT_GE(entries.size(), 15u) << "too few entries in --help";
    for (const auto& [name, help] : entries) {
        EXPECT_NE(page.find(Squeezed(name)), std::string::npos) << name;
        EXPECT_NE(page.find(Squeezed(help)), std::string::npos) << name << ": " << help;
    }
    for (const char* must :
         {"--launch GAME", "--kiosk", "--fullscreen", "F11, Alt+Enter", "Ctrl+M", "Ctrl+Q"}) {
        EXPECT_NE(page.find(must), std::string::npos) << must;
    }
}

// The text of a section of the page as man shows it: from its heading to the next one.
std::string Section(const std::string& shown, const std::string& heading) {
    const size_t start = shown.find("\n" + heading + "\n");
    if (start == std::string::npos) {
        return "";
    }
    const size_t body = start + heading.size() + 2;
    size_t end = body;
    // Headings start a line without indentation.
    while ((end = shown.find('\n', end)) != std::string::npos && end + 1 < shown.size() &&
           (shown[end + 1] == ' ' || shown[end + 1] == '\n')) {
        ++end;
    }
    return shown.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

// Every status the program exits with has its entry, alone at the head of a line.
TEST(ManPage, ExitStatusListsEveryStatusOfTheProgram) {
    const std::string statuses = Section(ShownPage(), "EXIT STATUS");
    ASSERT_NE(statuses, "") << ShownPage();
    for (const char* status : {"0", "1", "2"}) {
        const std::string head = std::string("\n       ") + status + "      ";
        EXPECT_NE(("\n" + statuses).find(head), std::string::npos) << status << ": " << statuses;
    }
}

// The files the program keeps: its data, its preferences and the single-copy lock.
TEST(ManPage, FilesNameThePreferencesAndTheLock) {
    const std::string files = Squeezed(Section(ShownPage(), "FILES"));
    for (const char* file :
         {"../share/pikoro/", "data/preferencesdlg.raw",
          "$XDG_CONFIG_HOME/pikoro/preferencesdlg.raw", "$XDG_RUNTIME_DIR/pikoro.lock"}) {
        EXPECT_NE(files.find(file), std::string::npos) << file << ": " << files;
    }
}

// Kiosk mode says what it holds back and what still quits.
TEST(ManPage, KioskModeSaysWhatStillQuits) {
    const std::string kiosk = Squeezed(Section(ShownPage(), "KIOSK MODE"));
    for (const char* part :
         {"--kiosk", "quit door", "Ctrl+Q", "Super+Q", "Alt+F4", "window manager's close button",
          "/etc/xdg/pikoro/kiosk", "XDG_CONFIG_DIRS"}) {
        EXPECT_NE(kiosk.find(part), std::string::npos) << part << ": " << kiosk;
    }
}

TEST(ManPage, VersionMatchesTheProgram) {
    const std::string version =
        replay::Output("'" + std::string(PIKORO_BUILD_DIR) + "/pikoro' --version");
    ASSERT_EQ(version.rfind("pikoro ", 0), 0u) << version;
    EXPECT_NE(ShownPage().find(Squeezed(version)), std::string::npos) << version;
}
} // namespace

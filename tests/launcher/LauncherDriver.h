// Driving the real launcher under a private X server: a copy of the program with its own data
// folder, its windows found with xdotool, keys and clicks sent to them, a window manager.
#pragma once
#include "support/Replay.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace launcher {

// A copy of the program (and its launcher window's module) in a test's folder, with a data folder
// of its own (the generated files linked from the build), a configuration home and a stand-in for
// xdg-open that notes the page.
struct ProgramCopy {
    std::string dir, program, dataDir, preferencesFile, openedPagesFile;
    // The environment of a run on `display` (English unless changed), with `dir`/system as the
    // one system configuration folder.
    std::map<std::string, std::string> Environment(const std::string& display) const;
};

// Makes the copy, with the launcher window's module beside it; withDescription false leaves
// data/launcher.ui out, withInterfaceModule false the module.
ProgramCopy MakeProgramCopy(const std::string& name, bool withDescription = true,
                            bool withInterfaceModule = true);

// A window on the X display.
struct Window {
    std::string id, name;
    int x = 0, y = 0, width = 0, height = 0;
    bool Found() const { return !id.empty(); }
};

// Waits (at most timeoutSeconds) for a visible window of the process (of any process when pid is
// 0) whose name contains `nameHas` (any name when empty); an empty Window when none came.
Window WaitForWindow(const std::string& display, int pid, const std::string& nameHas,
                     double timeoutSeconds = 60);

// Waits (at most timeoutSeconds) for the game window of the process: the one named "Pikoro".
Window WaitForGameWindow(const std::string& display, int pid, double timeoutSeconds = 60);

// Visible windows of the process now (of every process when pid is 0).
std::vector<Window> VisibleWindows(const std::string& display, int pid);

// Focuses the window and sends it the keys (xdotool key names, such as "alt+m" or "Return").
void SendKeys(const std::string& display, const Window& window, const std::string& keys);

// Clicks the first mouse button at the screen point.
void ClickAt(const std::string& display, int x, int y);

// The bytes of a regular file (empty when it cannot be read or is no regular file).
std::vector<uint8_t> ReadBytes(const std::string& path);

// Writes the bytes to a file.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// True when the process has ended by itself within timeoutSeconds (how, then in *result); a
// process still running then is killed, unless killWhenLate is false.
bool EndsWithin(const replay::Started& run, double timeoutSeconds, replay::RunResult* result,
                bool killWhenLate = true);

} // namespace launcher
